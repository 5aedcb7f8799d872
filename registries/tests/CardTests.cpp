// The landlord and tenant cards, driven as a user drives them.
#include "registries/Cards.h"
#include "shell/CheckDialogs.h"
#include "shell/HelpWindows.h"
#include "shell/MainMenu.h"
#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/RecordLayouts.h"
#include "common/testing/Keys.h"
#include "common/testing/LockHolder.h"
#include "common/testing/ReadOnly.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/Files.h"
#include "common/testing/TempFolder.h"

#include "registries/tests/RegistryTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace domarel;
using domarel::testing::LockHolder;
using domarel::testing::ReadOnlyGuard;
using domarel::testing::ScriptedPlatform;
using domarel::testing::ReadAll;
using domarel::testing::TempProgramFolder;

namespace {


// Fixture for the card tests. The helpers below write archives directly and drive a card's fields
// the way a keyboard would, while folder, ui and OpenCard come from RegistryTest.
class Cards : public domarel::testing::RegistryTest {
 protected:
  // An archive of n landlords named Cognome1..n.
  void Landlords(int n) {
    // Record i gets the surname Cognome<i>, so the navigation test can tell which record was
    // loaded: "Cognome" followed by the text of the position label.
    ArchiveFile file(QString::fromLatin1(kLandlordFile), LandlordRecord().recordSize());
    for (int i = 1; i <= n; ++i) {
      Record r(LandlordRecord());
      r.setText("CognomeLoc01", QStringLiteral("Cognome%1").arg(i));
      file.append(r.bytes());
    }
    file.close();
  }
  // Editable combo boxes are reached through their inner line edit, so Type and the text checks
  // work on both kinds of field. Any other widget gives null from the cast.
  QLineEdit* Edit(RecordCard& card, const char* name) {
    QWidget* w = card.field(QString::fromLatin1(name));
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
  }
  // The text goes to the focused widget rather than through setText, so the field's own key
  // filtering and case rules apply, as the tenant typing cases need.
  void Type(RecordCard& card, const char* name, const QString& text) {
    QLineEdit* e = Edit(card, name);
    e->setFocus();
    domarel::testing::TypeToFocus(text);  // where a keyboard sends it
  }

};

// Each case rebuilds the landlord archive, sets the position label and a hand-typed first name,
// then clicks one navigation command. It then checks the new position, the message box and whether
// a loaded record replaced the typed text.
TEST_F(Cards, NavigationFollowsTheRulesAtTheEndsAndOnAnEmptyArchive) {
  enum Cmd { Primo, Indietro, Avanti, Ultimo };
  struct Case {
    int records;
    const char* position;  // lblPosizione before
    Cmd command;
    const char* after;     // lblPosizione after
    bool emptyMessage;
  } cases[] = {
      {0, "", Primo, "", true},      {0, "", Indietro, "", true},   {0, "", Avanti, "", true},
      {0, "", Ultimo, "", true},     {0, "1", Indietro, "1", false}, {0, "2", Avanti, "", true},
      {0, "2", Primo, "2", true},    {3, "", Primo, "1", false},    {3, "", Indietro, "1", false},
      {3, "", Avanti, "1", false},   {3, "", Ultimo, "3", false},   {3, "1", Indietro, "1", false},
      {3, "1", Avanti, "2", false},  {3, "2", Indietro, "1", false}, {3, "2", Avanti, "3", false},
      {3, "3", Avanti, "3", false},  {3, "3", Ultimo, "3", false},  {3, "3", Primo, "1", false},
  };
  // Worked cases: on an empty archive, Indietro at "1" stays put silently, while Avanti at "2"
  // clears the position and reports the empty archive. With three records, Avanti at "3" and
  // Indietro at "1" leave the card as it is, and Primo or Ultimo from a new card load record 1 or
  // 3.
  for (const auto& c : cases) {
    // Removing the file first keeps each case's archive at exactly c.records entries instead of
    // growing across iterations.
    QFile::remove(folder.file(QString::fromLatin1(kLandlordFile)));
    Landlords(c.records);
    auto& card = OpenCard("frmLocatori");
    // Setting the label directly places the card at a position without loading a record, so the
    // typed name below survives unless a command reloads.
    card.lblPosizione->setText(QString::fromLatin1(c.position));
    card.setFieldText(QStringLiteral("txtNomeLoc01"), QStringLiteral("scritto a mano"));
    // Drops any box shown while opening the card, so only the click's messages are counted.
    ui.clear();
    const char* words[] = {"Primo", "Indietro", "Avanti", "Ultimo"};
    card.command(QString::fromLatin1(words[c.command]))->click();
    const QString where = QStringLiteral("%1 records, at '%2', %3").arg(c.records).arg(c.position).arg(words[c.command]);
    EXPECT_EQ(card.lblPosizione->text(), QString::fromLatin1(c.after)) << where.toStdString();
    // emptyMessage requires exactly one box, an Information box with kEmptyArchive; otherwise
    // there must be no box at all.
    if (c.emptyMessage) {
      ASSERT_EQ(ui.boxes.size(), 1u) << where.toStdString();
      EXPECT_EQ(ui.last().kind, BoxKind::Information);
      EXPECT_EQ(ui.last().text, msg::kEmptyArchive);
    } else {
      EXPECT_TRUE(ui.boxes.empty()) << where.toStdString();
    }
    // A record is loaded only when the archive has records and the command either moved the
    // position or was Primo or Ultimo, which reload even in place. For example, {3, "3", Ultimo}
    // reloads record 3, while {3, "3", Avanti} keeps the typed name.
    const bool loaded = c.records > 0 && (QString::fromLatin1(c.after) != QString::fromLatin1(c.position) ||
                                          c.command == Primo || c.command == Ultimo);
    if (loaded) {
      // A loaded record empties txtNomeLoc01, because Landlords stores no first name.
      EXPECT_EQ(card.fieldText(QStringLiteral("txtCognomeLoc01")), QStringLiteral("Cognome") + QString::fromLatin1(c.after));
      EXPECT_EQ(card.fieldText(QStringLiteral("txtNomeLoc01")), QString());  // the typed text is replaced
    } else {
      EXPECT_EQ(card.fieldText(QStringLiteral("txtNomeLoc01")), QStringLiteral("scritto a mano")) << where.toStdString();
    }
    // Closing lets the next case reopen the card on its rebuilt archive.
    card.close();
  }
}

// Follows one landlord card from an empty archive through a refused save, an append and an
// overwrite, checking the stored bytes of the record.
TEST_F(Cards, SaveAppendsThenOverwritesAndStoresTheRecordLayout) {
  auto& card = OpenCard("frmLocatori");
  card.command(QStringLiteral("Primo"))->click();  // creates the empty archive
  EXPECT_TRUE(QFile::exists(folder.file(QString::fromLatin1(kLandlordFile))));
  EXPECT_EQ(ui.last().text, msg::kEmptyArchive);

  // A surname of only spaces counts as missing: the warning appears and the file stays at zero
  // bytes.
  card.setFieldText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("   "));
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  EXPECT_EQ(ui.last().text, QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del Locatore."));
  EXPECT_EQ(ReadAll(folder.file(QString::fromLatin1(kLandlordFile))).size(), 0);

  // The values are chosen to show trimming, truncation to the field size, conversion to single
  // bytes, and saving a label field.
  card.setFieldText(QStringLiteral("txtCognomeLoc01"), QStringLiteral(" Niccol\u00f2 "));
  card.setFieldText(QStringLiteral("txtCognomeRap"), QString(40, u'R'));  // longer than its 30
  card.setFieldText(QStringLiteral("txtComuneLoc01"), QStringLiteral("\u0141\u00f3d\u017a"));
  card.setFieldText(QStringLiteral("lblFile01"), QStringLiteral("contratto.pdf"));
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Information);
  EXPECT_EQ(ui.last().text, msg::kRecordAppended);
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("1"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCognomeRap")).size(), 40);  // the card keeps what was typed

  // One record is 3219 bytes. A field is stored as a length byte followed by its text, padded with
  // zero bytes. " Niccolò " is trimmed to seven characters and stored as 0x07, then the text with
  // ò as 0xF2; zeros fill the rest up to byte 31.
  QByteArray bytes = ReadAll(folder.file(QString::fromLatin1(kLandlordFile)));
  ASSERT_EQ(bytes.size(), 3219);
  EXPECT_EQ(bytes.mid(0, 8), QByteArray("\x07Niccol\xF2"));
  EXPECT_EQ(bytes.mid(8, 23), QByteArray(23, '\0'));
  // In "Łódź", ó is kept as 0xF3, while Ł and ź become '?'.
  EXPECT_EQ(bytes.mid(81, 5), QByteArray("\x04?\xF3" "d?"));
  // The 40 R's are cut to the field's 30 with a length byte of 30, while the card itself still
  // shows all 40.
  EXPECT_EQ(bytes.mid(1157, 31), QByteArray(1, 30) + QByteArray(30, 'R'));
  EXPECT_EQ(bytes.mid(1713, 14), QByteArray("\x0d" "contratto.pdf"));

  // The position label is now "1", so this save overwrites record 1 and the file keeps its
  // one-record size.
  card.setFieldText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Rossi"));
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().text, msg::kRecordOverwritten);
  bytes = ReadAll(folder.file(QString::fromLatin1(kLandlordFile)));
  ASSERT_EQ(bytes.size(), 3219);
  // A shorter name zero-fills the rest of the field.
  EXPECT_EQ(bytes.mid(0, 8), QByteArray("\x05Rossi\0\0", 8));  // no remains of the longer name
}

// With the archive read-only, Salva gives a warning and Avanti an Error box. Neither moves the
// card, drops the typed surname or changes the file.
TEST_F(Cards, SaveAndBrowseFailCleanlyWithoutWriteAccess) {
  Landlords(2);
  auto& card = OpenCard("frmLocatori");
  card.command(QStringLiteral("Primo"))->click();
  const QByteArray before = ReadAll(folder.file(QString::fromLatin1(kLandlordFile)));
  ReadOnlyGuard guard(folder.file(QString::fromLatin1(kLandlordFile)));
  // Skipped where the platform cannot make the file read-only.
  if (!guard.active()) GTEST_SKIP() << "cannot lock a file here";
  card.setFieldText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Cambiato"));
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  EXPECT_EQ(ui.last().text, msg::kArchiveFailure);
  card.command(QStringLiteral("Avanti"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Error);
  EXPECT_EQ(ui.last().text, msg::kArchiveFailure);
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("1"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCognomeLoc01")), QStringLiteral("Cambiato"));
  EXPECT_EQ(ReadAll(folder.file(QString::fromLatin1(kLandlordFile))), before);
}

// Another copy of the program stopped or hung inside a save keeps the
// archive's lock: Salva gives up after a bounded wait with the archive
// failure and writes nothing, both for a changed card and for a new one. A
// lock held for a moment, as by the other copy's own save, is waited for.
TEST_F(Cards, SaveWaitsABoundedTimeForAnotherProgramsLock) {
  using namespace std::chrono_literals;
  Landlords(2);
  const QString path = folder.file(QString::fromLatin1(kLandlordFile));
  auto& card = OpenCard("frmLocatori");
  card.command(QStringLiteral("Primo"))->click();
  const QByteArray before = ReadAll(path);
  // bound is ArchiveFile::kLockWait in milliseconds. Each refused Salva must last at least that
  // long (less 100 ms of slack) and end within 2 s more.
  const auto bound = std::chrono::duration_cast<std::chrono::milliseconds>(ArchiveFile::kLockWait).count();
  {
    // A 60-second hold outlasts the whole bounded wait, as a hung copy would.
    LockHolder hung(path, 60s);
    ASSERT_TRUE(hung.held());
    // Position "1" makes Salva overwrite record 1, and an empty position makes it append; both
    // must fail in the same way.
    for (const char* position : {"1", ""}) {  // an overwrite, then an append
      card.lblPosizione->setText(QString::fromLatin1(position));
      card.setFieldText(QStringLiteral("txtCognomeLoc01"), QStringLiteral("Cambiato"));
      ui.clear();
      QElapsedTimer waited;
      waited.start();
      card.command(QStringLiteral("Salva"))->click();
      EXPECT_LT(waited.elapsed(), bound + 2000) << position;
      EXPECT_GE(waited.elapsed(), bound - 100) << position;
      ASSERT_EQ(ui.boxes.size(), 1u) << position;
      EXPECT_EQ(ui.last().kind, BoxKind::Warning);
      EXPECT_EQ(ui.last().text, msg::kArchiveFailure);
      // A failed save leaves the position label as it was.
      EXPECT_EQ(card.lblPosizione->text(), QString::fromLatin1(position));
      EXPECT_TRUE(ReadAll(path) == before) << "the archive changed, at '" << position << "'";
    }
  }
  {
    // A lock released after 500 ms is waited out: the save takes at least 300 ms and then
    // succeeds.
    LockHolder brief(path, 500ms);
    ASSERT_TRUE(brief.held());
    ui.clear();
    QElapsedTimer waited;
    waited.start();
    card.command(QStringLiteral("Salva"))->click();
    EXPECT_GE(waited.elapsed(), 300);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.last().text, msg::kRecordAppended);
    // The label still holds the empty position from the loop's last case, so this save appends.
    // The result "3" shows that the two refused saves wrote no record.
    EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("3"));
  }
  // Reading back confirms three records, with record 3 holding the surname typed in the loop.
  ArchiveFile file(QString::fromLatin1(kLandlordFile), LandlordRecord().recordSize());
  ASSERT_EQ(file.count(), 3);
  Record r(LandlordRecord());
  file.read(3, r.bytes());
  EXPECT_EQ(r.text("CognomeLoc01"), QStringLiteral("Cambiato"));
  file.close();
}

// Loads a tenant record written straight to the archive and saves it unchanged. Text that the
// card's typing rules would filter must survive the round trip, and reopening must empty the card.
TEST_F(Cards, ShowingTheCardEmptiesItAndTenantFieldsKeepLoadedText) {
  // A tenant record written elsewhere: an accented surname and a seven-character postcode.
  {
    ArchiveFile file(QString::fromLatin1(kTenantFile), TenantRecord().recordSize());
    Record r(TenantRecord());
    r.setText("CognomeCon01", QStringLiteral("Perr\u00e8"));
    // Typing would keep at most five postcode digits (see the typing cases), so this shows that
    // loaded text bypasses the typing rules.
    r.setText("CapCon01", QStringLiteral("1234567"));
    file.append(r.bytes());
    file.close();
  }
  auto& card = OpenCard("frmConduttori");
  // On a one-record archive, Ultimo loads record 1.
  card.command(QStringLiteral("Ultimo"))->click();
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCognomeCon01")), QStringLiteral("Perr\u00e8"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCapCon01")), QStringLiteral("1234567"));
  // Salva on the loaded record overwrites record 1 rather than appending.
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().text, msg::kRecordOverwritten);
  Record back(TenantRecord());
  ArchiveFile file(QString::fromLatin1(kTenantFile), TenantRecord().recordSize());
  file.read(1, back.bytes());
  EXPECT_EQ(back.text("CapCon01"), QStringLiteral("1234567"));
  EXPECT_EQ(back.text("CognomeCon01"), QStringLiteral("Perr\u00e8"));
  file.close();

  card.close();
  // The earlier reference is checked after reopening: showing the card clears the position and the
  // fields and puts the ready message in panInfo.
  OpenCard("frmConduttori");
  EXPECT_EQ(card.lblPosizione->text(), QString());
  EXPECT_EQ(card.fieldText(QStringLiteral("txtCognomeCon01")), QString());
  EXPECT_EQ(card.panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
}

// Each case types into one tenant field through the keyboard path and compares what the field then
// shows.
TEST_F(Cards, TypingRulesOfTheTenantCard) {
  auto& card = OpenCard("frmConduttori");
  struct Case {
    const char* field;
    QString typed;
    QString shown;
  } cases[] = {
      {"txtCognomeCon01", QStringLiteral("D&Amato \u00e8/\u20ac\u00b0<x>"), QStringLiteral("DAmato x")},
      {"txtDenominazioneCliente", QStringLiteral("Rossi & Figli"), QStringLiteral("Rossi & Figli")},
      {"txtComuneCon01", QStringLiteral("Forl\u00ec"), QStringLiteral("Forl\u00ec")},
      {"txtCodFiscCon01", QStringLiteral(" rssmra\u00e8 "), QStringLiteral("RSSMRA")},
      {"txtCapCon01", QStringLiteral("12a-3 4567"), QStringLiteral("12345")},
      {"txtPartitaIvaCon01", QStringLiteral("IT0123"), QStringLiteral("0123")},
      {"txtProvCon01", QStringLiteral(" rm"), QStringLiteral("RM")},
      {"txtEmailCon01", QStringLiteral(" a@b.it "), QStringLiteral("a@b.it")},
      {"txtSessoCon01", QStringLiteral("f"), QStringLiteral("F")},
  };
  // Worked cases: "12a-3 4567" keeps only digits, stopping at five, which gives "12345". The
  // surname drops &, è, /, €, ° and the angle brackets but keeps the space, while
  // txtDenominazioneCliente keeps & and the town keeps ì. Tax code and province are trimmed and
  // upper-cased (the tax code also loses è), sex is upper-cased, and the e-mail is trimmed.
  for (const auto& c : cases) {
    Type(card, c.field, c.typed);
    EXPECT_EQ(Edit(card, c.field)->text(), c.shown) << c.field;
  }
  // Enter in the cents returns to the surname; Enter walks the chain.
  Edit(card, "txtCentRata")->setFocus();
  // Enter on txtCentRata, the end of the chain, wraps to the surname; a second Enter moves on to
  // txtNomeCon01.
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Edit(card, "txtCognomeCon01"));
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Edit(card, "txtNomeCon01"));
  // The highlight frame follows the focus.
  EXPECT_TRUE(card.findChild<QWidget*>(QStringLiteral("effNomeCon01"))->isVisible());
  EXPECT_FALSE(card.findChild<QWidget*>(QStringLiteral("effCognomeCon01"))->isVisible());
}

// Checks the per-field buttons, the help topic, the hover hints and Esci on the landlord card.
TEST_F(Cards, FieldButtonsHintsAndHelp) {
  auto& card = OpenCard("frmLocatori");
  // With an 11-digit value in the landlord's tax-code field, its button shows frmPartitaIva, while
  // the representative's empty field leads to frmCodFisc.
  card.setFieldText(QStringLiteral("txtCodFiscLoc01"), QStringLiteral("01234567890"));
  card.setFieldText(QStringLiteral("txtEmailLoc01"), QStringLiteral("  mario.rossi@example.it "));
  card.findChild<ClickLabel*>(QStringLiteral("btnCodFiscLoc01"))->click();
  card.findChild<ClickLabel*>(QStringLiteral("btnCodFiscRap"))->click();
  // The e-mail button opens a mailto link, with the address trimmed of its spaces.
  card.findChild<ClickLabel*>(QStringLiteral("btnEmailLoc01"))->click();
  EXPECT_EQ(ui.dialogsShown, (QStringList{QStringLiteral("frmPartitaIva"), QStringLiteral("frmCodFisc")}));
  ASSERT_EQ(ui.opened.size(), 1u);
  EXPECT_EQ(ui.opened[0].toString(), QStringLiteral("mailto:mario.rossi@example.it"));

  QString topic;
  // The script runs when the help dialog is shown and records its title.
  ui.dialogScripts.push_back([&](QDialog& d) { topic = static_cast<TfrmGuida&>(d).lblTitolo->text(); });
  card.command(QStringLiteral("Guida"))->click();
  EXPECT_EQ(topic, QStringLiteral("Anagrafica Locatori."));

  // Enter on a control puts its hint in panInfo, and Leave clears it; the impLocatore label has a
  // hint too.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(card.command(QStringLiteral("Salva")), &enter);
  EXPECT_EQ(card.panInfo->text(), QStringLiteral("Salva o aggiorna la scheda corrente."));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(card.command(QStringLiteral("Salva")), &leave);
  EXPECT_EQ(card.panInfo->text(), QString());
  QApplication::sendEvent(card.findChild<QWidget*>(QStringLiteral("impLocatore")), &enter);
  EXPECT_EQ(card.panInfo->text(), QStringLiteral("Importa i dati dall'archivio degli immobili."));

  // Esci hides the card and brings the start form frmAvvio back.
  card.command(QStringLiteral("Esci"))->click();
  EXPECT_FALSE(card.isVisible());
  EXPECT_TRUE(GlobalForm(QStringLiteral("frmAvvio")).isVisible());
}

// Builds a card over the property layout directly from a CardSpec, without OpenCard.
TEST_F(Cards, CheckBoxesOfOtherRecordsNeverLeakThroughAStrangeValue) {
  // The property record has flags; a card over it must untick a box whose
  // stored value is neither "Sì" nor "No".
  static const CardSpec spec{"frmProvaFlag", "prova", "panProva", kPropertyFile, &PropertyRecord(),
                             {{"txtImmobile", "Descrizione Immobile:"}}, {{"txtImmobile"}}, {}, "txtImmobile", "x",
                             "immobili", "t", {}, "T", "p.pdf", {}, false};
  RecordCard card(spec);
  auto* box = card.findChild<QCheckBox*>(QStringLiteral("chkAccatasta01"));
  ASSERT_NE(box, nullptr);
  Record r(PropertyRecord());
  // flag is the field index of Accatasta01. setFlag stores a flag value there, while setText can
  // put any text there.
  const int flag = PropertyRecord().require("Accatasta01");
  r.setFlag(flag, true);
  card.showRecord(r, 1);
  EXPECT_TRUE(box->isChecked());
  r.setText(flag, QStringLiteral("??"));
  card.showRecord(r, 2);
  EXPECT_FALSE(box->isChecked());
  // Reading the card back stores the unticked box as the length-prefixed "No" at the flag's place.
  EXPECT_EQ(card.cardToRecord().bytes().mid(5132, 3), QByteArray("\x02No"));
}

}  // namespace
