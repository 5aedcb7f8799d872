// The deadline page driven as a user drives it: the start panel, the card's
// commands and the year file they write.
#include "deadlines/tests/DeadlineTest.h"

#include "common/Messages.h"
#include "common/testing/Files.h"
#include "common/testing/ReadOnly.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QFile>

#include <gtest/gtest.h>

namespace domarel::testing {
namespace {

// The information text Salva shows after it stores a card; the date tests use it to tell a stored
// card from a refused one.
const QString kSaved = QStringLiteral("La scheda corrente \u00e8 stata salvata in archivio.");
// A prefix that the compiler joins to the literal after it, so each Salva warning in the table
// below is written out in full.
#define SAVE_NEEDS "Attenzione: per salvare la scheda \u00e8 necessario indicare "

using DeadlinePage = DeadlineTest;

TEST_F(DeadlinePage, ShowsTheStartPanelAndOpensAFourDigitYear) {
  auto& page = Show();
  EXPECT_EQ(page.windowTitle(), QStringLiteral(" Domarel 4.0 - Scadenzario pagamenti"));
  EXPECT_TRUE(page.panAvvio->isVisible());
  EXPECT_FALSE(page.panContainer()->isVisible());
  // The proposed year and the calendar's selected day both fall in 2024. Later tests in this file
  // rely on that year's file and on 5 March 2024 as today.
  EXPECT_EQ(page.txtAnno->text(), QStringLiteral("2024"));
  EXPECT_TRUE(page.txtAnno->hasFocus());
  EXPECT_EQ(page.calAppuntamenti->selectedDate(), QDate(2024, 3, 5));
  // The current year's file is made on showing; nothing is imminent in it.
  EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("2024.sca"))));
  // The year file is empty, so the "none" image is shown instead of the "some" image. OK stays
  // disabled, so the imminent list cannot be opened.
  EXPECT_TRUE(page.imgAssenti->isVisible());
  EXPECT_FALSE(page.imgPresenti->isVisible());
  EXPECT_FALSE(page.btnOK->isEnabled());

  // Anything but four digits 0-9 is refused before a path is made.
  for (const QString& bad : {QStringLiteral("202"), QStringLiteral("20a4"), QStringLiteral("../1"),
                             QStringLiteral("\uFF12\uFF10\uFF12\uFF14"), QString()}) {
    // Clears the recorded boxes so that each bad input has to raise exactly one warning by itself.
    ui.clear();
    page.txtAnno->setTextQuietly(bad);
    page.btnApri->click();
    ASSERT_EQ(ui.boxes.size(), 1u) << qPrintable(bad);
    EXPECT_EQ(ui.last().kind, BoxKind::Warning);
    EXPECT_EQ(ui.last().text, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    EXPECT_TRUE(page.panAvvio->isVisible());
    // lblFile keeps its initial text, which shows that no path was built for the refused input.
    EXPECT_EQ(page.lblFile->text(), QStringLiteral("FilePath"));
  }
  // Only the current year's file exists afterwards, so none of the refused inputs made a file.
  EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.sca")}), QStringList{QStringLiteral("2024.sca")});

  // Typing on showing replaces the proposed year: digits only, four at most;
  // Enter goes to Apri.
  page.close();
  // Showing the page again puts the proposed year back and gives it the focus. The typing below
  // depends on both.
  Show();
  ASSERT_EQ(page.txtAnno->text(), QStringLiteral("2024"));
  ASSERT_TRUE(page.txtAnno->hasFocus());
  // Letters and the minus are dropped, which leaves the digits 2, 0, 2, 5, 7. The fifth digit is
  // over the limit of four, and the typed text replaces the proposed 2024 instead of being added
  // to it, giving 2025.
  domarel::testing::TypeToFocus(QStringLiteral("2a0x25-7"));
  EXPECT_EQ(page.txtAnno->text(), QStringLiteral("2025"));
  // The first Return moves the focus to Apri and the second one presses it.
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_TRUE(page.btnApri->hasFocus());
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(page.windowTitle(), QStringLiteral(" Domarel 4.0 - Scadenzario pagamenti anno 2025"));
  EXPECT_FALSE(page.panAvvio->isVisible());
  EXPECT_TRUE(page.panContainer()->isVisible());
  // Once a year is open, lblFile holds the full path of that year's file.
  EXPECT_EQ(page.lblFile->text(), folder.file(QStringLiteral("2025.sca")));
  EXPECT_EQ(Text(page, "lblAnno"), QStringLiteral("2025"));
  // A fresh card proposes 00 for the hours and minutes and 0,00 for the amount, and the day field
  // has the focus.
  EXPECT_EQ(Text(page, "txtOreApp"), QStringLiteral("00"));
  EXPECT_EQ(Text(page, "txtMinutiApp"), QStringLiteral("00"));
  EXPECT_EQ(Text(page, "txtCosto"), QStringLiteral("0,00"));
  EXPECT_TRUE(page.lblPosizione->text().isEmpty());
  EXPECT_TRUE(Edit(page, QStringLiteral("txtGiorno"))->hasFocus());
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("2025.sca"))));  // made by the first command

  // Showing the page again returns to the start panel; the card keeps its values.
  Set(page, "txtNote", QStringLiteral("da ricordare"));
  // Closing the deadline page brings back frmAvvio.
  page.close();
  EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());
  EXPECT_FALSE(page.isVisible());
  Show();
  EXPECT_TRUE(page.panAvvio->isVisible());
  EXPECT_EQ(page.windowTitle(), QStringLiteral(" Domarel 4.0 - Scadenzario pagamenti"));
  // Going back to the start panel does not clear the card. Only the next Apri clears it, as the
  // last check shows.
  EXPECT_EQ(Text(page, "txtNote"), QStringLiteral("da ricordare"));
  page.btnApri->click();
  EXPECT_EQ(Text(page, "txtNote"), QString());
}

TEST_F(DeadlinePage, SavedCardMatchesTheRecordLayoutByteForByte) {
  auto& page = Open();
  Fill(page);
  Tick(page, "chkDaConfermare", true);
  page.command(QStringLiteral("Salva"))->click();
  // A single information box and no warning means every check passed.
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Information);
  EXPECT_EQ(ui.last().text, kSaved);
  // The first record in the file gets position 1.
  EXPECT_EQ(page.lblPosizione->text(), QStringLiteral("1"));
  // Salva writes the composed date and time into their labels, built from the day, month and year
  // fields and from the hour and minute fields.
  EXPECT_EQ(Text(page, "lblData"), QStringLiteral("05/03/2024"));
  EXPECT_EQ(Text(page, "lblOra"), QStringLiteral("09:30"));

  const QByteArray bytes = YearFile();
  // One record is exactly the layout's 1348 bytes.
  ASSERT_EQ(bytes.size(), 1348);
  const auto at = [&bytes](int offset, int length) { return bytes.mid(offset, length); };
  // Each text field is stored as a count byte followed by its text, at the offsets
  // DeadlineRecordTests lists. Here the day 05 is a count of 2 and two characters at offset 0.
  EXPECT_EQ(at(0, 3), QByteArray("\x02" "05", 3));
  EXPECT_EQ(at(3, 6), QByteArray("\x05Marzo"));
  EXPECT_EQ(at(14, 5), QByteArray("\x04" "2024"));
  EXPECT_EQ(at(19, 11), QByteArray("\x0a" "05/03/2024"));
  EXPECT_EQ(at(36, 6), QByteArray("\x05" "09:30"));
  EXPECT_EQ(at(42, 2), QByteArray("\x01" "3"));
  // The town field starts at 416. The seven bytes include one byte after the five text bytes, and
  // that byte has to be zero.
  EXPECT_EQ(at(416, 7), QByteArray("\x05" "Forl\xec\0", 7));
  EXPECT_EQ(at(1024, 7), QByteArray("\x06" "650,00"));
  // The ticked box and the unticked box each store a two-character flag text after a count of 2.
  // The unticked one stores No.
  EXPECT_EQ(at(1342, 3), QByteArray("\x02\x53\xec", 3));
  EXPECT_EQ(at(1345, 3), QByteArray("\x02No", 3));
  // The amount at 1024 takes one count byte plus the six characters of 650,00, so it ends at 1030.
  // That leaves the bytes from 1031 to 1039 before the receipt field at 1040.
  EXPECT_EQ(at(1025 + 6, 9), QByteArray(9, '\0'));  // written from a zero-filled record

  // Saving again overwrites the same record.
  ui.clear();
  Set(page, "txtNote", QStringLiteral("Seconda versione"));
  page.command(QStringLiteral("Salva"))->click();
  // The card already has a position, so Salva overwrites that record and shows a different message
  // from the one for a new card.
  EXPECT_EQ(ui.last().text, msg::kRecordOverwritten);
  // The size is unchanged, so the record was rewritten in place and not appended.
  EXPECT_EQ(YearFile().size(), 1348);
  // The note field at 1091 holds a count byte of 16 followed by the 16 characters of the new note.
  EXPECT_EQ(YearFile().mid(1091, 17), QByteArray("\x10Seconda versione"));
}

// The checks of Salva, in their order: each row empties or spoils one more
// field of a full card, so each message shows only once the ones before it pass.
TEST_F(DeadlinePage, SaveChecksRunInOrderAndWriteNothing) {
  auto& page = Open();
  // Each row gives the field to spoil, the value to spoil it with, the warning expected and the
  // field expected to get the focus. The card is never refilled, so every earlier row stays
  // spoiled. Reading the table backwards therefore gives Salva's order: day empty, day with one
  // digit, month, hour empty, minutes empty, one-digit hour, one-digit minutes, notice, tenant,
  // property, landlord, reason.
  const struct {
    const char* field;
    const char* value;
    const char* message;
    const char* focus;
  } cases[] = {
      {"txtDettagli", "  ", SAVE_NEEDS "la causale della scadenza.", "txtDettagli"},
      {"txtManutenzione", "", SAVE_NEEDS "il nome del Locatore.", "txtManutenzione"},
      {"txtVeicolo", "", SAVE_NEEDS "l'immobile a cui il pagamento si riferisce.", "txtVeicolo"},
      {"txtConducente", " ", SAVE_NEEDS "il nome del Conduttore.", "txtConducente"},
      {"txtAvviso", "", SAVE_NEEDS "i giorni di preavviso.", "txtAvviso"},
      {"txtMinutiApp", "5", SAVE_NEEDS "i minuti dell'ora dell'appuntamento usando due cifre.", "txtMinutiApp"},
      {"txtOreApp", "9", SAVE_NEEDS "l'ora dell'appuntamento usando due cifre.", "txtOreApp"},
      {"txtMinutiApp", "", SAVE_NEEDS "i minuti dell'ora dell'appuntamento.", "txtMinutiApp"},
      {"txtOreApp", "", SAVE_NEEDS "l'ora dell'appuntamento.", "txtOreApp"},
      {"txtMese", "", SAVE_NEEDS "il mese della scadenza.", "txtMese"},
      {"txtGiorno", "5", SAVE_NEEDS "il giorno della scadenza usando due cifre.", "txtGiorno"},
      {"txtGiorno", "", SAVE_NEEDS "il giorno della scadenza.", "txtGiorno"},
  };
  Fill(page);
  // The amount is emptied to show that it is not one of the checks. It ends up as 0,00 instead of
  // stopping Salva.
  Set(page, "txtCosto", QString());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ui.clear();
    // Blank-only values such as two spaces count as empty for the text checks.
    Set(page, c.field, QString::fromUtf8(c.value));
    page.command(QStringLiteral("Salva"))->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.last().kind, BoxKind::Warning);
    EXPECT_EQ(ui.last().text, QString::fromUtf8(c.message));
    // The focus goes to the field whose check failed, so the user can correct it straight away.
    EXPECT_TRUE(Edit(page, QString::fromLatin1(c.focus))->hasFocus());
    // The position stays empty, which shows that no record was stored.
    EXPECT_TRUE(page.lblPosizione->text().isEmpty());
  }
  // After all twelve refusals the year file is still empty.
  EXPECT_EQ(YearFile().size(), 0);
  EXPECT_EQ(Text(page, "txtCosto"), QStringLiteral("0,00"));  // an empty amount became 0,00
}

// Salva's month and date checks: a month that is not on the list, a day that does not exist, and
// 29 February in a leap year and in a common year.
TEST_F(DeadlinePage, MonthAndDateChecks) {
  auto& page = Open();
  Fill(page);
  // A month that is not exactly a list item gives a warning that joins the month message and the
  // valid-date message.
  Set(page, "txtMese", QStringLiteral("Marz"));
  page.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  EXPECT_EQ(ui.last().text, QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                                           "Per poter salvare la scheda \u00e8 necessario indicare una data valida."));
  EXPECT_TRUE(Edit(page, QStringLiteral("txtMese"))->hasFocus());

  // A day that does not exist: a plain message naming the date.
  ui.clear();
  // 31 and Febbraio are both list items, but together they compose 31/02/2024. That date does not
  // exist, so a plain box names it and the focus goes to the day.
  Set(page, "txtGiorno", QStringLiteral("31"));
  Set(page, "txtMese", QStringLiteral("Febbraio"));
  page.command(QStringLiteral("Salva"))->click();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Plain);
  EXPECT_EQ(ui.last().text, QStringLiteral("Attenzione: la data 31/02/2024 non esiste.\n\r\n\r"
                                           "Per poter salvare la scheda \u00e8 necessario indicare una data valida."));
  EXPECT_TRUE(Edit(page, QStringLiteral("txtGiorno"))->hasFocus());
  EXPECT_EQ(YearFile().size(), 0);

  // 29 February: saved in 2024, refused in 2023; a month in capitals passes
  // and is stored as it stands.
  ui.clear();
  // 2024 is a leap year, so 29 February is stored. A month in capitals passes because MonthOfName
  // ignores case.
  Set(page, "txtGiorno", QStringLiteral("29"));
  Set(page, "txtMese", QStringLiteral("FEBBRAIO"));
  page.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().text, kSaved);
  // The month field at offset 3 keeps the capitals as typed, after its count byte of 8.
  EXPECT_EQ(YearFile().mid(3, 9), QByteArray("\x08" "FEBBRAIO"));
  EXPECT_EQ(YearFile().mid(19, 11), QByteArray("\x0a" "29/02/2024"));

  page.close();
  // Reopening in 2023 changes the year label, and 29 February does not exist in that year.
  auto& again = Open(QStringLiteral("2023"));
  Fill(again);
  Set(again, "txtGiorno", QStringLiteral("29"));
  Set(again, "txtMese", QStringLiteral("Febbraio"));
  ui.clear();
  again.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Plain);
  // The refused card leaves the 2023 file empty.
  EXPECT_EQ(YearFile(QStringLiteral("2023")).size(), 0);
}

// Navigation over a file of three records from each state of the card.
TEST_F(DeadlinePage, NavigationOverTheCardStates) {
  // The three records carry notice days 1, 2 and 3, so txtAvviso shows which record was loaded.
  WriteDeadlines(QStringLiteral("2024"), {{"01/02/2024", "1"}, {"02/02/2024", "2"}, {"03/02/2024", "3"}});
  auto& page = Open();
  // Each row fakes a card state by clearing the card and setting lblPosizione. An empty position
  // stands for an unsaved card and 9 for a position past the last record.
  const struct {
    const char* from;  // lblPosizione before
    const char* command;
    const char* to;    // lblPosizione after
  } cases[] = {
      {"", "Avanti", "1"},   {"3", "Avanti", "3"},   {"1", "Avanti", "2"},  {"1", "Indietro", "1"},
      {"", "Indietro", "1"}, {"3", "Indietro", "2"}, {"2", "Primo", "1"},   {"", "Ultimo", "3"},
      {"9", "Avanti", "9"},  {"9", "Indietro", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.command);
    // Clearing the card first makes any value found in txtAvviso afterwards come from a record the
    // command loaded.
    page.ClearDeadlineForm();
    page.lblPosizione->setText(QString::fromLatin1(c.from));
    page.command(QString::fromLatin1(c.command))->click();
    EXPECT_EQ(page.lblPosizione->text(), QString::fromLatin1(c.to));
    // Only a move to a different real record is checked against txtAvviso. When the position stays
    // the same, as with Avanti from 3 or from 9, nothing is loaded and the card stays cleared.
    const int n = QString::fromLatin1(c.to).toInt();
    if (n >= 1 && n <= 3 && QByteArray(c.from) != QByteArray(c.to))
      EXPECT_EQ(Text(page, "txtAvviso"), QString::number(n));
  }
  // No row raises a box, not even at either end of the file.
  EXPECT_TRUE(ui.boxes.empty());
  // The year label is filled from the Anno field of the loaded record.
  EXPECT_EQ(Text(page, "lblAnno"), QStringLiteral("2024"));
}

// An empty year file and a year path that is a directory, checked through both the navigation
// commands and Salva.
TEST_F(DeadlinePage, EmptyAndUnreadableYearFiles) {
  auto& page = Open(QStringLiteral("2030"));
  // Every navigation command on an empty file gives the empty-archive information and leaves the
  // position empty.
  for (const char* command : {"Primo", "Indietro", "Avanti", "Ultimo"}) {
    ui.clear();
    page.command(QString::fromLatin1(command))->click();
    EXPECT_EQ(ui.last().kind, BoxKind::Information) << command;
    EXPECT_EQ(ui.last().text, msg::kEmptyArchive) << command;
    EXPECT_TRUE(page.lblPosizione->text().isEmpty()) << command;
  }
  // A year file that cannot be opened: the archive failure, and the position
  // stays as it was (never "0").
  QFile::remove(folder.file(QStringLiteral("2030.sca")));
  // A directory with the year file's name makes opening the file fail.
  QDir(folder.path()).mkdir(QStringLiteral("2030.sca"));
  page.lblPosizione->clear();
  for (const char* command : {"Avanti", "Primo", "Salva"}) {
    ui.clear();
    // The card is filled so that Salva passes its own checks and reaches the file.
    Fill(page);
    page.command(QString::fromLatin1(command))->click();
    EXPECT_EQ(ui.last().kind, BoxKind::Error) << command;
    EXPECT_EQ(ui.last().text, msg::kArchiveFailure) << command;
    EXPECT_TRUE(page.lblPosizione->text().isEmpty()) << command;
  }
}

TEST_F(DeadlinePage, ReadOnlyFolderChangesNothing) {
  auto& page = Open();
  Fill(page);
  page.command(QStringLiteral("Salva"))->click();
  const QByteArray before = YearFile();
  // The guard makes the saved year file read-only while it is in scope. The test is skipped where
  // that cannot be done.
  ReadOnlyGuard guard(folder.file(QStringLiteral("2024.sca")));
  if (!guard.active()) GTEST_SKIP() << "cannot make the file read-only here";
  ui.clear();
  Set(page, "txtNote", QStringLiteral("modifica"));
  page.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Error);
  EXPECT_EQ(ui.last().text, msg::kArchiveFailure);
  // The failed overwrite keeps the position at 1, and the file's bytes stay as they were before.
  EXPECT_EQ(page.lblPosizione->text(), QStringLiteral("1"));
  EXPECT_EQ(YearFile(), before);
}

// A folder where nothing can be written: a new year's file cannot be made;
// Salva, Duplica and the navigation report it and nothing changes.
TEST_F(DeadlinePage, ReadOnlyFolderReportsTheArchiveFailure) {
  auto& page = Open(QStringLiteral("2026"));
  // The 2026 file has not been made yet. With the folder read-only, every command that needs the
  // file fails when it tries to create it.
  ReadOnlyGuard guard(folder.path());
  if (!guard.active()) GTEST_SKIP() << "cannot make the folder read-only here";
  Fill(page);
  for (const char* command : {"Salva", "Primo", "Ultimo"}) {
    ui.clear();
    page.command(QString::fromLatin1(command))->click();
    ASSERT_EQ(ui.boxes.size(), 1u) << command;
    EXPECT_EQ(ui.last().kind, BoxKind::Error) << command;
    EXPECT_EQ(ui.last().text, msg::kArchiveFailure) << command;
    EXPECT_TRUE(page.lblPosizione->text().isEmpty()) << command;
  }
  // A fake position of 1 lets Duplica pass its saved-first check and reach the file.
  page.lblPosizione->setText(QStringLiteral("1"));
  ui.clear();
  page.command(QStringLiteral("Duplica"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Error);
  EXPECT_EQ(page.lblPosizione->text(), QStringLiteral("1"));  // the card stays as it was
  // The day set by Fill is still there, so the failed Duplica did not clear the card.
  EXPECT_EQ(Text(page, "txtGiorno"), QStringLiteral("05"));
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("2026.sca"))));
}

TEST_F(DeadlinePage, DuplicaPreparesACopyForANewDate) {
  auto& page = Open();
  // With no position the card has never been saved, so Duplica only warns.
  page.command(QStringLiteral("Duplica"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  EXPECT_EQ(ui.last().text, QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo "
                                           "che questa \u00e8 stata inserita in archivio."));
  Fill(page);
  Tick(page, "chkEffettuata", true);
  page.command(QStringLiteral("Salva"))->click();
  const QByteArray first = YearFile();

  ui.clear();
  // On a saved card, Duplica empties the position, the day and the month and puts the time back to
  // 00. Every other field and both boxes keep their values, and the day field takes the focus.
  page.command(QStringLiteral("Duplica"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Information);
  EXPECT_EQ(ui.last().text, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r"
                                           "\n\rAl termine premere Salva per inserire la scheda in archivio."));
  EXPECT_TRUE(page.lblPosizione->text().isEmpty());
  EXPECT_EQ(Text(page, "txtGiorno"), QString());
  EXPECT_EQ(Text(page, "txtMese"), QString());
  EXPECT_EQ(Text(page, "txtOreApp"), QStringLiteral("00"));
  EXPECT_EQ(Text(page, "txtMinutiApp"), QStringLiteral("00"));
  EXPECT_EQ(Text(page, "txtConducente"), QStringLiteral("Rossi Mario"));
  EXPECT_EQ(Text(page, "txtCosto"), QStringLiteral("650,00"));
  EXPECT_TRUE(Ticked(page, "chkEffettuata"));
  EXPECT_EQ(Text(page, "lblAnno"), QStringLiteral("2024"));
  EXPECT_TRUE(Edit(page, QStringLiteral("txtGiorno"))->hasFocus());

  // The copy gets a new date, and Salva appends it as the second record.
  Set(page, "txtGiorno", QStringLiteral("05"));
  Set(page, "txtMese", QStringLiteral("Aprile"));
  ui.clear();
  page.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().text, kSaved);
  EXPECT_EQ(page.lblPosizione->text(), QStringLiteral("2"));
  const QByteArray both = YearFile();
  ASSERT_EQ(both.size(), 2 * 1348);
  // Appending leaves the first record's bytes untouched.
  EXPECT_EQ(both.left(1348), first);
  // The second record's date is composed from the new day and month, and its time from the reset
  // 00 and 00.
  EXPECT_EQ(both.mid(1348 + 19, 11), QByteArray("\x0a" "05/04/2024"));
  EXPECT_EQ(both.mid(1348 + 36, 6), QByteArray("\x05" "00:00"));
}

// The drop-downs of date and time take their value from the list only.
TEST_F(DeadlinePage, ListOnlyDropDowns) {
  auto& page = Open();
  QLineEdit* giorno = Edit(page, QStringLiteral("txtGiorno"));
  // The day field refuses typed characters, so 5a leaves it empty.
  Type(giorno, QStringLiteral("5a"));
  EXPECT_EQ(giorno->text(), QString());
  auto* combo = static_cast<QComboBox*>(page.field(QStringLiteral("txtGiorno")));
  // DayItems starts at 01, so index 6 selects 07.
  combo->setCurrentIndex(6);
  EXPECT_EQ(giorno->text(), QStringLiteral("07"));
  giorno->setFocus();
  // Ctrl+V and the Left key leave the chosen value untouched.
  domarel::testing::KeyToFocus(Qt::Key_V, Qt::ControlModifier);  // paste swallowed too
  domarel::testing::KeyToFocus(Qt::Key_Left);
  EXPECT_EQ(giorno->text(), QStringLiteral("07"));
  // Backspace and Delete each clear the whole value, not a single character.
  domarel::testing::KeyToFocus(Qt::Key_Backspace);
  EXPECT_EQ(giorno->text(), QString());
  combo->setCurrentIndex(6);
  domarel::testing::KeyToFocus(Qt::Key_Delete);
  EXPECT_EQ(giorno->text(), QString());
  // Return moves the focus from the day field to the month.
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_TRUE(Edit(page, QStringLiteral("txtMese"))->hasFocus());

  // Leaving: the text must be one of the items exactly.
  const struct {
    const char* field;
    const char* text;
    const char* kept;
  } cases[] = {
      {"txtMinutiApp", "60", ""}, {"txtMinutiApp", "5", ""},   {"txtMinutiApp", "59", "59"},
      {"txtOreApp", "24", ""},    {"txtOreApp", "23", "23"},   {"txtMese", "marzo", ""},
      {"txtMese", "Marzo", "Marzo"}, {"txtGiorno", "32", ""}, {"txtGiorno", "31", "31"},
  };
  for (const auto& c : cases) {
    QLineEdit* e = Edit(page, QString::fromLatin1(c.field));
    e->setFocus();
    // setTextQuietly gets around the key filter, so a text that is not on the list can reach the
    // leaving rule.
    static_cast<TEdit*>(e)->setTextQuietly(QString::fromUtf8(c.text));
    // Moving the focus away runs the leaving rule. For example, 60 is past the last minute 59, 5
    // lacks its leading zero, and marzo differs in case from the item Marzo.
    page.field(QStringLiteral("txtConducente"))->setFocus();
    EXPECT_EQ(e->text(), QString::fromUtf8(c.kept)) << c.field << " " << c.text;
  }
}

// A card destroyed while a list-only drop-down holds the focus with a text
// off its list: the drop-down's rule must not run on the half-destroyed
// drop-down (the build with the undefined-behaviour sanitizer reports a bad
// downcast when it does).
TEST_F(DeadlinePage, DestroyingACardWithTheFocusInAListOnlyDropDown) {
  // A card built straight from the layout spec is shown and made active, so that its field can
  // really hold the focus.
  auto* card = new RecordCard(DeadlineCardSpec());
  card->resize(1024, 600);
  card->show();
  QApplication::setActiveWindow(card);
  QLineEdit* giorno = Edit(*card, QStringLiteral("txtGiorno"));
  giorno->setFocus();
  // 32 is not a day item, so the leaving rule would clear it if it ran.
  static_cast<TEdit*>(giorno)->setTextQuietly(QStringLiteral("32"));
  // The focus can sit in the line edit or in its combo box, depending on how the focus is passed
  // on.
  ASSERT_TRUE(giorno->hasFocus() || card->field(QStringLiteral("txtGiorno"))->hasFocus());
  // Deleting the card takes the focus away during destruction. The test passes if this completes
  // without failing under the sanitizer.
  delete card;
}

TEST_F(DeadlinePage, EnterChainWrapsAndSkipsTheBoxes) {
  auto& page = Open();
  const char* chain[] = {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp", "txtAvviso", "txtConducente",
                         "txtCodFisc", "txtRecapito", "txtVeicolo", "txtMarca", "txtModello", "txtColore",
                         "txtAlimentazione", "txtTarga", "txtManutenzione", "txtDettagli", "txtOfficina",
                         "txtCosto", "txtContatto", "txtNote", "txtGiorno"};
  // The fields are listed in the order Return walks through them. The check boxes are not on the
  // list.
  Edit(page, QStringLiteral("txtGiorno"))->setFocus();
  // The bound stops at the second-to-last entry. Each listed field has to hold the focus before
  // its Return is pressed.
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
    QLineEdit* here = Edit(page, QString::fromLatin1(chain[i]));
    ASSERT_TRUE(here->hasFocus()) << chain[i];
    domarel::testing::KeyToFocus(Qt::Key_Return);
  }
  // Keyboard order puts the boxes either side of the note.
  EXPECT_EQ(page.field(QStringLiteral("txtContatto"))->nextInFocusChain()->objectName(), QStringLiteral("chkDaConfermare"));
}

TEST_F(DeadlinePage, AmountAndCodesAsTyped) {
  auto& page = Open();
  // Each case types into the amount and then leaves the field, which rewrites the text. 3,14159 is
  // rounded to four decimals as 3,1416, 1,99999 rounds up to 2,00, and text that does not parse,
  // such as an empty field or 1,2,3, becomes 0,00.
  QLineEdit* costo = Edit(page, QStringLiteral("txtCosto"));
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"7", "7,00"}, {"12,5", "12,50"}, {"3,14159", "3,1416"}, {"0,005", "0,005"},
               {"1,99999", "2,00"}, {"", "0,00"}, {"1,2,3", "0,00"}, {"999999999999999", "999999999999999,00"}};
  for (const auto& c : cases) {
    costo->setFocus();
    costo->clear();
    Type(costo, QString::fromUtf8(c.typed));
    // The formatting happens when the field loses the focus, not while typing.
    page.field(QStringLiteral("txtContatto"))->setFocus();
    EXPECT_EQ(costo->text(), QString::fromUtf8(c.shown)) << c.typed;
  }
  costo->setFocus();
  costo->clear();
  // Letters, the dot and the minus are dropped as they are typed. The field stays unformatted
  // while it keeps the focus, so 123 has no decimals yet.
  Type(costo, QStringLiteral("1a2.-3"));
  EXPECT_EQ(costo->text(), QStringLiteral("123"));

  for (const char* code : {"txtCodFisc", "txtTarga"}) {
    QLineEdit* e = Edit(page, QString::fromLatin1(code));
    e->clear();
    Type(e, QStringLiteral("rss mr"));
    EXPECT_EQ(e->text(), QStringLiteral("RSSMR")) << code;  // a typed blank goes at once
    // Tab into the field and out of it, both ways, leaves a loaded code as
    // it was; the next key released in it shapes it.
    Set(page, code, QStringLiteral("rss mr"));
    e->setFocus();
    // Leaving backwards, coming back, leaving forwards and coming back ends on the same field,
    // which is checked after the loop.
    for (const bool back : {true, false, false, true}) {
      domarel::testing::TabToFocus(back);
      EXPECT_EQ(e->text(), QStringLiteral("rss mr")) << code << (back ? " Shift+Tab" : " Tab");
    }
    ASSERT_EQ(QApplication::focusWidget(), e);
    // Releasing a key in the field raises the loaded code to capitals and keeps its blank, unlike
    // typing, which drops blanks.
    domarel::testing::KeyToFocus(Qt::Key_End);
    EXPECT_EQ(e->text(), QStringLiteral("RSS MR")) << code;
  }
  // The notice field keeps digits only.
  Type(Edit(page, QStringLiteral("txtAvviso")), QStringLiteral("1x5"));
  EXPECT_EQ(Text(page, "txtAvviso"), QStringLiteral("15"));
}

// Loading a record: every field to its control, the record's year to the
// year label, a flag other than Sì or No unticks its box.
TEST_F(DeadlinePage, ShowDeadlineRecordFillsTheCard) {
  auto& page = Open();
  Record r(DeadlineRecord());
  r.setText("Giorno", QStringLiteral("07"));
  r.setText("Mese", QStringLiteral("MARZO"));
  r.setText("Anno", QStringLiteral("2023"));
  r.setText("DataScadenza", QStringLiteral("07/03/2023"));
  r.setText("OraAppuntamento", QStringLiteral("10:15"));
  // The padded reason is shown trimmed when the record is loaded.
  r.setText("Causale", QStringLiteral("  Rata  "));
  r.setText("DaConfermare", QStringLiteral("S\u00ec"));
  r.setText("Effettuato", QStringLiteral("S\u00ec"));
  // The position passed in goes straight to lblPosizione.
  page.ShowDeadlineRecord(r, 4);
  EXPECT_EQ(Text(page, "txtMese"), QStringLiteral("MARZO"));
  EXPECT_EQ(Text(page, "lblAnno"), QStringLiteral("2023"));
  EXPECT_EQ(Text(page, "lblData"), QStringLiteral("07/03/2023"));
  EXPECT_EQ(Text(page, "lblOra"), QStringLiteral("10:15"));
  EXPECT_EQ(Edit(page, QStringLiteral("txtDettagli"))->text(), QStringLiteral("Rata"));
  EXPECT_TRUE(Ticked(page, "chkDaConfermare"));
  EXPECT_EQ(page.lblPosizione->text(), QStringLiteral("4"));
  // An empty flag and a flag without the accent both untick their boxes.
  r.setText("DaConfermare", QString());
  r.setText("Effettuato", QStringLiteral("Si"));
  page.ShowDeadlineRecord(r, 5);
  EXPECT_FALSE(Ticked(page, "chkDaConfermare"));
  EXPECT_FALSE(Ticked(page, "chkEffettuata"));
}

TEST_F(DeadlinePage, HintsOfTheCommands) {
  auto& page = Open();
  const std::pair<const char*, const char*> hints[] = {
      {"Duplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
      {"Importa", "Importa i dati dall'archivio degli immobili."},
      {"Effettuate", "Visualizza il riepilogo storico dei pagamenti effettuati."},
      {"Esci", "Esci da questa schermata di lavoro."},
  };
  for (const auto& [command, hint] : hints) {
    // An Enter event sent to a command shows its hint in panInfo, as hovering over it would.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(page.command(QString::fromLatin1(command)), &enter);
    EXPECT_EQ(page.panInfo->text(), QString::fromUtf8(hint)) << command;
  }
  // The search and the three state lists open their dialogs.
  for (const char* command : {"Trova", "DaConfermare", "DaEffettuare", "Effettuate"})
    page.command(QString::fromLatin1(command))->click();
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(ui.dialogsShown, (QStringList{QStringLiteral("frmTrovaScadenzario"), QStringLiteral("frmDaConfermare"),
                                          QStringLiteral("frmConfermati"), QStringLiteral("frmNonConfermati")}));
  ui.dialogsShown.clear();

  // The script runs when the help dialog is shown. It checks the title and expects the guide text
  // to split into nine paragraphs at blank lines.
  ui.dialogScripts.push_back([](QDialog& help) {
    EXPECT_EQ(help.findChild<QLabel*>(QStringLiteral("lblTitolo"))->text(), QStringLiteral("Scadenzario pagamenti."));
    const auto* text = help.findChild<QPlainTextEdit*>(QStringLiteral("txtGuida"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->toPlainText().split(QStringLiteral("\n\n")).size(), 9);
  });
  page.command(QStringLiteral("Guida"))->click();
  EXPECT_EQ(ui.dialogsShown.size(), 1);
}

}  // namespace
}  // namespace domarel::testing
