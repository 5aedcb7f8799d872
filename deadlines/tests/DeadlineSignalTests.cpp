// The imminent-deadline signal on every showing of the page, the property
// import and the card sheet.
#include "deadlines/tests/DeadlineTest.h"

#include "common/testing/Files.h"
#include "common/testing/PdfReader.h"
#include "ui/PickerDialog.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace domarel::testing {
namespace {

using DeadlineSignal = DeadlineTest;

TEST_F(DeadlineSignal, PictureButtonAndChimeOncePerShowing) {
  // A three-byte file named Avviso.mp3 in the program folder is all the chime needs; the next test
  // shows there is no sound without it.
  ASSERT_TRUE(WriteAll(folder.file(QStringLiteral("Avviso.mp3")), QByteArray("ID3")));
  // A record whose date does not convert comes first: the rest still count.
  WriteDeadlines(QStringLiteral("2024"), {{"31/02/2024", "5"}, {"04/03/2024", "9"}, {"08/03/2024", "3"}});
  // With the clock on 5 March, the 08/03 deadline less its 3 days of notice falls on 5 March
  // itself, which is enough for the signal.
  auto& page = Show();
  EXPECT_TRUE(page.imgPresenti->isVisible());
  EXPECT_FALSE(page.imgAssenti->isVisible());
  EXPECT_TRUE(page.btnOK->isEnabled());
  // Each showing plays the chime once and each close stops it once, so both counts grow by one per
  // showing.
  EXPECT_EQ(ui.soundsPlayed, QStringList{folder.file(QStringLiteral("Avviso.mp3"))});
  page.close();
  EXPECT_EQ(ui.soundStops, 1);
  Show();
  EXPECT_EQ(ui.soundsPlayed.size(), 2);  // once more for the new showing
  page.close();
  EXPECT_EQ(ui.soundStops, 2);

  // Nothing imminent any more: the picture and OK follow at the next showing.
  QFile::remove(folder.file(QStringLiteral("2024.sca")));
  WriteDeadlines(QStringLiteral("2024"), {{"09/03/2024", "3"}, {"04/03/2024", "30"}});
  ui.clear();
  Show();
  EXPECT_FALSE(page.imgPresenti->isVisible());
  EXPECT_TRUE(page.imgAssenti->isVisible());
  EXPECT_FALSE(page.btnOK->isEnabled());
  EXPECT_TRUE(ui.soundsPlayed.isEmpty());
  page.close();
  // No sound was played this time, so closing the page stops none.
  EXPECT_EQ(ui.soundStops, 0);
}

TEST_F(DeadlineSignal, SilentWithoutTheSoundFile) {
  // A deadline of today with no notice is signalled; without Avviso.mp3 the chime is skipped and
  // no message box appears.
  WriteDeadlines(QStringLiteral("2024"), {{"05/03/2024", "0"}});
  auto& page = Show();
  EXPECT_TRUE(page.imgPresenti->isVisible());
  EXPECT_TRUE(page.btnOK->isEnabled());
  EXPECT_TRUE(ui.soundsPlayed.isEmpty());
  EXPECT_TRUE(ui.boxes.empty());
}

// Only the current year's file counts: on 30 December a deadline of
// 2 January is not signalled.
TEST_F(DeadlineSignal, OnlyTheCurrentYearIsRead) {
  // This test pins the clock to 30 December 2024 at 18:00. The 2025 deadline less its 5 days would
  // start on 28 December, yet only the 2024 file is read, and the year field shows 2024.
  PinnedClock december(QDateTime(QDate(2024, 12, 30), QTime(18, 0)));
  WriteDeadlines(QStringLiteral("2025"), {{"02/01/2025", "5"}});
  auto& page = Show();
  EXPECT_FALSE(page.imgPresenti->isVisible());
  EXPECT_FALSE(page.btnOK->isEnabled());
  EXPECT_EQ(page.txtAnno->text(), QStringLiteral("2024"));
}

// A year file that cannot be read: no message, "absent" shown, and OK left
// enabled so that the list reports the failure; an earlier "present" never
// survives.
TEST_F(DeadlineSignal, UnreadableFileShowsAbsentWithOkEnabled) {
  WriteDeadlines(QStringLiteral("2024"), {{"05/03/2024", "0"}});
  auto& page = Show();
  ASSERT_TRUE(page.imgPresenti->isVisible());
  page.close();
  QFile::remove(folder.file(QStringLiteral("2024.sca")));
  // A folder with the year file's name leaves a path that exists but cannot be read as a file.
  QDir(folder.path()).mkdir(QStringLiteral("2024.sca"));
  ui.clear();
  Show();
  // The "present" picture from the first showing is replaced. Unlike the case with no imminent
  // deadline, OK stays enabled, and nothing is said or played.
  EXPECT_FALSE(page.imgPresenti->isVisible());
  EXPECT_TRUE(page.imgAssenti->isVisible());
  EXPECT_TRUE(page.btnOK->isEnabled());
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(ui.soundsPlayed.isEmpty());
}

using DeadlineImport = DeadlineTest;

TEST_F(DeadlineImport, PropertyFillsItsTenRowsOnly) {
  {
    // The property archive gets one record, whose fields the import copies onto the deadline card.
    // Surname and name are joined, and street type, address and number are joined with single
    // blanks.
    ArchiveFile file(QString::fromLatin1(kPropertyFile), PropertyRecord().recordSize());
    Record p(PropertyRecord());
    p.setText("Immobile", QStringLiteral("Bilocale arredato"));
    p.setText("CognomeCon01", QStringLiteral("Verdi"));
    p.setText("NomeCon01", QStringLiteral("Luca"));
    p.setText("CodFiscCon01", QStringLiteral("VRDLCU80A01H501Z"));
    p.setText("Comune01", QStringLiteral("Cant\u00f9"));
    p.setText("Via01", QStringLiteral("Piazzale"));                        // 8
    p.setText("Indirizzo01", QStringLiteral("dei Caduti per la Libert\u00e0 d'Italia nel"));  // 40 at most
    p.setText("Civico01", QStringLiteral("123/BC"));
    p.setText("DurataDAL", QStringLiteral("01/01/2024"));
    p.setText("DurataAL", QStringLiteral("31/12/2027"));
    p.setText("CodContratto", QStringLiteral("TRT24T000111000AA"));
    p.setText("CognomeLoc01", QStringLiteral("Neri"));
    p.setText("NomeLoc01", QStringLiteral("Anna"));
    file.append(p.bytes());
    file.close();
  }
  auto& page = Open();
  Fill(page);
  // Position 7 is set so the test can see that the import leaves it untouched.
  page.lblPosizione->setText(QStringLiteral("7"));
  // The import opens a picker whose token is "scadenzario" in lower case, unlike the search's
  // "Scadenzario". The script lists the properties and loads the first one.
  ui.dialogScripts.push_back([](QDialog& d) {
    auto& picker = static_cast<PickerDialog&>(d);
    EXPECT_EQ(picker.token(), QStringLiteral("scadenzario"));
    picker.btnCerca->click();
    picker.lstRecords->setCurrentRow(0);
    picker.lstRecordsDblClick();
  });
  page.command(QStringLiteral("Importa"))->click();
  EXPECT_EQ(Text(page, "txtConducente"), QStringLiteral("Verdi Luca"));
  EXPECT_EQ(Text(page, "txtCodFisc"), QStringLiteral("VRDLCU80A01H501Z"));
  EXPECT_EQ(Text(page, "txtVeicolo"), QStringLiteral("Bilocale arredato"));
  EXPECT_EQ(Text(page, "txtMarca"), QStringLiteral("Cant\u00f9"));
  // The joined address has 8 + 1 + 38 + 1 + 6 = 54 characters, more than the 50 the field stores.
  const QString address = QStringLiteral("Piazzale dei Caduti per la Libert\u00e0 d'Italia nel 123/BC");
  EXPECT_EQ(Text(page, "txtModello"), address);
  EXPECT_EQ(Text(page, "txtTarga"), QStringLiteral("TRT24T000111000AA"));
  EXPECT_EQ(Text(page, "txtManutenzione"), QStringLiteral("Neri Anna"));
  EXPECT_EQ(Text(page, "txtRecapito"), QString());  // the property has none: the row writes it empty
  // The deadline's own fields and the position keep their values.
  EXPECT_EQ(Text(page, "txtGiorno"), QStringLiteral("05"));
  EXPECT_EQ(Text(page, "txtDettagli"), QStringLiteral("Rata canone di locazione mensile"));
  EXPECT_EQ(Text(page, "txtCosto"), QStringLiteral("650,00"));
  EXPECT_EQ(page.lblPosizione->text(), QStringLiteral("7"));

  // An address longer than its field is stored as its first 50 characters.
  page.lblPosizione->clear();
  page.command(QStringLiteral("Salva"))->click();
  // With the position cleared, the save writes a record. The year file then holds 1348 bytes: byte
  // 467 holds the stored length 50, and the next 50 bytes hold the text, read back as Latin-1 with
  // one byte per character.
  const QByteArray saved = YearFile();
  ASSERT_EQ(saved.size(), 1348);
  EXPECT_EQ(static_cast<unsigned char>(saved.at(467)), 50);
  EXPECT_EQ(QString::fromLatin1(saved.mid(468, 50)), address.left(50));
}

using DeadlineSheet = DeadlineTest;

TEST_F(DeadlineSheet, PrintsTheCardAsItStands) {
  auto& page = Open();
  Fill(page);
  // Markup and RTF-like text go into two fields to show that they print as typed and are not read
  // as formatting.
  Set(page, "txtNote", QStringLiteral("<b>&"));
  Set(page, "txtDettagli", QStringLiteral("}{\\rtf1 \\par"));
  Tick(page, "chkDaConfermare", true);
  const QString printed = folder.file(QStringLiteral("scheda.pdf"));
  ui.printAnswers = {printed};
  // The print dialog is answered with this path, and no box may appear.
  page.command(QStringLiteral("Stampa"))->click();
  EXPECT_TRUE(ui.boxes.empty());
  // Day "05" and month "Marzo" print as "05 Marzo 2024", and txtMarca's "Forlì" prints as the
  // comune. txtTarga prints as the contract code, and the footer time is the fixture clock's
  // 09:15:30.
  const QStringList lines = SimplifiedLines(PdfText(printed));
  for (const QString& expected :
       {QStringLiteral("SCHEDA SCADENZA PAGAMENTO"), QStringLiteral("Data scadenza: 05 Marzo 2024"),
        QStringLiteral("Ora appuntamento: 09:30"), QStringLiteral("Giorni preavviso: 3"),
        QStringLiteral("Comune di ubicazione: Forl\u00ec"), QStringLiteral("Codice ID del contratto: TRT23T000111000AA"),
        QStringLiteral("Causale scadenza: }{\\rtf1 \\par"), QStringLiteral("Importo in euro: 650,00"),
        QStringLiteral("Note: <b>&"), QStringLiteral("Appuntamento da confermare: S\u00ec"),
        QStringLiteral("Pagamento effettuato: No"),
        QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:15:30")})
    EXPECT_TRUE(lines.contains(expected)) << qPrintable(expected) << "\n" << qPrintable(lines.join(u'\n'));
  // No preview and no PDF command on this card.
  EXPECT_FALSE(page.command(QStringLiteral("Anteprima")));
  EXPECT_FALSE(page.command(QStringLiteral("PDF")));
}

TEST_F(DeadlineSheet, EmptyCardAndNoPrinter) {
  auto& page = Open();
  // An emptied card still yields sheet values. Sheet rows are counted from 1 while the vector
  // counts from 0, hence row - 1 in the loop below.
  page.ClearDeadlineForm();
  const auto values = page.sheetValues();
  EXPECT_EQ(values[0], QStringLiteral("  2024"));
  EXPECT_EQ(values[1], QStringLiteral("00:00"));
  EXPECT_EQ(values[18], QStringLiteral("No"));
  for (int row = 21; row <= 24; ++row) EXPECT_EQ(values[row - 1], QStringLiteral(" "));
  // The print cannot start: an error box, and the program goes on.
  ui.printAnswers = {std::optional<QString>(folder.file(QStringLiteral("no/such/folder/x.pdf")))};
  page.command(QStringLiteral("Stampa"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Error);
}

// Pictures of the start panel and the card for a look, on screens of 1024x600
// and 1366x768: set DOMAREL_SHOTS to a folder.
TEST_F(DeadlineSheet, Pictures) {
  const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
  if (dir.isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  QDir().mkpath(dir);
  WriteDeadlines(QStringLiteral("2024"), {{"06/03/2024", "3"}});
  auto& page = Show();
  for (const QSize screen : {QSize(1024, 600), QSize(1366, 768)}) {
    page.showNormal();
    page.resize(screen);
    // Lets the new size lay out before the page is grabbed.
    QApplication::processEvents();
    page.grab().save(QStringLiteral("%1/scadenzario-avvio-%2x%3.png").arg(dir).arg(screen.width()).arg(screen.height()));
  }
  // OK opens a dialog of the imminent deadlines, and this script takes its picture once events
  // have run.
  ui.dialogScripts.push_back([&](QDialog& d) {
    QApplication::processEvents();
    d.grab().save(dir + QStringLiteral("/scadenzario-imminenti.png"));
  });
  page.btnOK->click();
  // Apri opens the year. A long property text and a ticked confirmation show how the card lays
  // them out; the card is then saved and pictured with the focus in the month field.
  page.btnApri->click();
  Fill(page);
  Set(page, "txtVeicolo", QStringLiteral("Trilocale al secondo piano con cantina e posto auto coperto"));
  Tick(page, "chkDaConfermare", true);
  page.command(QStringLiteral("Salva"))->click();
  Edit(page, QStringLiteral("txtMese"))->setFocus();
  for (const QSize screen : {QSize(1024, 600), QSize(1366, 768)}) {
    page.showNormal();
    page.resize(screen);
    QApplication::processEvents();
    page.grab().save(QStringLiteral("%1/scadenzario-scheda-%2x%3.png").arg(dir).arg(screen.width()).arg(screen.height()));
  }
  const QString printed = folder.file(QStringLiteral("scheda.pdf"));
  ui.printAnswers = {printed};
  page.command(QStringLiteral("Stampa"))->click();
  // Renders the printed card as PNG at 70 dpi with pdftoppm; the exit code is not checked.
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-png"),
                                                 printed, dir + QStringLiteral("/scadenzario-stampa")});
}

}  // namespace
}  // namespace domarel::testing
