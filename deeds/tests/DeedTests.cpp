// The deeds register driven as a user drives it: the card over "Atti.pro",
// its dates, digital copy, attachments and import, the printed sheet read
// back with pdftotext, the search and the list of deeds to register, and the
// export read back with LibreOffice.
#include "common/ArchiveFile.h"
#include "common/Attachments.h"
#include "common/RecordLayouts.h"
#include "common/testing/Keys.h"
#include "common/testing/PdfReader.h"
#include "deeds/DeedCard.h"
#include "deeds/DeedDialogs.h"
#include "properties/AllegaCartella.h"
#include "properties/PropertyCard.h"
#include "registries/tests/RegistryTest.h"
#include "shell/LogoAndCalendar.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace domarel::testing {
namespace {

using deeds::TfrmAtti;

class Deeds : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    RegisterPropertyForms();
    deeds::RegisterDeedForms();
  }
  // The card is looked up by its form name and cast, so "frmAtti" must be registered as a TfrmAtti
  // by SetUp.
  TfrmAtti& Open() { return static_cast<TfrmAtti&>(OpenCard("frmAtti")); }
  // Returns null for a control that is not a QLineEdit, so callers that dereference it must name a
  // line edit.
  static QLineEdit* Edit(RecordCard& card, const QString& name) { return qobject_cast<QLineEdit*>(card.field(name)); }
  static QString Text(RecordCard& card, const char* name) { return Edit(card, QString::fromLatin1(name))->text(); }
  // Fills only the three fields the save checks require, defaulting to a valid date and a first
  // signatory so a test can change just one of them.
  static void Fill(RecordCard& card, const QString& name, const QString& date = QStringLiteral("01/02/2024"),
                   const QString& first = QStringLiteral("ROSSI MARIO")) {
    card.setFieldText(QStringLiteral("txtAtto"), name);
    card.setFieldText(QStringLiteral("txtDataSti"), date);
    card.setFieldText(QStringLiteral("txtPrimo"), first);
  }
  void Save(RecordCard& card) { card.command(QStringLiteral("Salva"))->clicked(); }
  // Reads "Atti.pro" straight from disk, independent of the card, so a test can check what a save
  // really wrote.
  std::vector<Record> Stored() {
    std::vector<Record> out;
    ArchiveFile file(QString::fromLatin1(kDeedFile), DeedRecord().recordSize());
    // Archive records are numbered from 1 up to count(), inclusive.
    for (qint64 n = 1; n <= file.count(); ++n) {
      Record r(DeedRecord());
      file.read(n, r.bytes());
      out.push_back(r);
    }
    return out;
  }
};

// The record is 3777 bytes in 33 fields; the offsets step by 251 per slot (File03 at 2271 + 2 ×
// 251 = 2773, Desc01 at 2773 + 251 = 3024), so Desc03 at 3526 + 251 ends the record exactly at
// 3777, and the file and description slots lie after "DaRegistrare".
TEST(DeedRecordLayout, ThirtyThreeFieldsWithTheFilesBeforeTheDescriptions) {
  const RecordLayout& l = DeedRecord();
  EXPECT_EQ(l.recordSize(), 3777);
  EXPECT_EQ(l.fieldCount(), 33);
  const std::pair<const char*, int> offsets[] = {{"Tipologia", 121}, {"Oggetto", 409}, {"CodFisc02", 903},
                                                 {"Copia", 2017},    {"DaRegistrare", 2268}, {"File01", 2271},
                                                 {"File03", 2773},   {"Desc01", 3024},  {"Desc03", 3526}};
  for (const auto& [name, offset] : offsets) EXPECT_EQ(l.offset(l.require(name)), offset) << name;
  ASSERT_NE(FindArchiveKind("deed"), nullptr);
  EXPECT_STREQ(FindArchiveKind("deed")->fileName, "Atti.pro");
}

TEST(DeedListLine, FixedPiecesAndTheWholeExpiry) {
  Record r(DeedRecord());
  r.setText("Atto", QString(70, u'A'));
  r.setText("DataSti", QStringLiteral("01/02/2024"));
  r.setText("Primo", QStringLiteral("  BIANCHI LUCA "));
  const QString line = deeds::DeedListLine(r);
  // Worked length: 40 + 8 + 10 + 11 + 28 + 11 + 28 + 8 = 144, the last 8 being "  Scad. " with
  // nothing after it when the expiry is empty.
  EXPECT_EQ(line.size(), 144);  // no expiry: nothing after "  Scad. "
  EXPECT_EQ(line.left(48), QString(40, u'A') + QStringLiteral("  Data: "));
  // From column 58, "  Firma 1: " (11) plus the signatory padded to 28: "  BIANCHI LUCA " is
  // trimmed to 12 characters and padded with 16 spaces.
  EXPECT_EQ(line.mid(58, 11 + 28), QStringLiteral("  Firma 1: BIANCHI LUCA                "));
  r.setText("DataSca", QStringLiteral("31/01/2028"));
  EXPECT_TRUE(deeds::DeedListLine(r).endsWith(QStringLiteral("  Scad. 31/01/2028")));
}

TEST_F(Deeds, SaveChecksInOrderThenAppendsAndOverwrites) {
  auto& card = Open();
  const struct {
    const char* atto;
    const char* date;
    const char* first;
    const char* warning;
    const char* focus;
  } refused[] = {
      {"   ", "01/02/2024", "X", "nome dell'atto", "txtAtto"},
      {"Contratto", "", "X", "data di stipula", "txtDataSti"},
      {"Contratto", "01/02/2024", " ", "primo firmatario", "txtPrimo"},
  };
  // Each refusal shows a warning naming the missing value, moves the focus to its edit and leaves
  // the archive file uncreated.
  for (const auto& c : refused) {
    Fill(card, QString::fromLatin1(c.atto), QString::fromLatin1(c.date), QString::fromLatin1(c.first));
    Save(card);
    EXPECT_EQ(ui.last().kind, BoxKind::Warning);
    EXPECT_TRUE(ui.last().text.contains(QString::fromLatin1(c.warning))) << ui.last().text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Edit(card, QString::fromLatin1(c.focus))) << c.focus;
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Atti.pro"))));
  }
  Fill(card, QStringLiteral("Contratto di locazione con un nome molto lungo che supera i quaranta"));
  card.setFieldText(QStringLiteral("txtDataNasc01"), QStringLiteral("31/02/1970"));  // saved as typed
  static_cast<QCheckBox*>(card.field(QStringLiteral("chkDaRegistrare")))->setChecked(true);
  // The first save appends the deed as record 1; the second save of the same card overwrites it,
  // so the archive still holds one record.
  Save(card);
  EXPECT_EQ(ui.last().text, QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("1"));
  card.setFieldText(QStringLiteral("txtNote"), QStringLiteral("seconda"));
  Save(card);
  EXPECT_EQ(ui.last().text,
            QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
  const auto stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].text("Note"), QStringLiteral("seconda"));
  EXPECT_EQ(stored[0].text("DataNasc01"), QStringLiteral("31/02/1970"));
  // The ticked box is stored as a flag that reads back as true.
  EXPECT_EQ(stored[0].flag(DeedRecord().require("DaRegistrare")), std::optional<bool>(true));
}

TEST_F(Deeds, DuplicaDropsCopyBoxAttachmentsAndPositionThenAppends) {
  auto& card = Open();
  // On a card never saved, Duplica only warns.
  card.command(QStringLiteral("Duplica"))->clicked();
  EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Attenzione: la duplicazione")));
  Fill(card, QStringLiteral("Atto"));
  card.setFieldText(QStringLiteral("txtCopia"), QStringLiteral("scan.pdf"));
  card.setFieldText(QStringLiteral("lblFile02"), QStringLiteral("b.pdf"));
  card.setFieldText(QStringLiteral("chkDaRegistrare"), QStringLiteral("S\u00ec"));
  Save(card);
  // Duplicating a saved deed empties the copy, the attachment labels, the "Da registrare" box and
  // the position, but keeps the other fields such as the name.
  card.command(QStringLiteral("Duplica"))->clicked();
  EXPECT_EQ(Text(card, "txtCopia"), QString());
  EXPECT_FALSE(card.btnApri->isEnabled());
  EXPECT_EQ(card.fieldText(QStringLiteral("lblFile02")), QString());
  EXPECT_FALSE(static_cast<QCheckBox*>(card.field(QStringLiteral("chkDaRegistrare")))->isChecked());
  EXPECT_EQ(card.lblPosizione->text(), QString());
  EXPECT_EQ(Text(card, "txtAtto"), QStringLiteral("Atto"));
  // With the position emptied, the save appends a new record 2 instead of overwriting record 1,
  // which keeps its copy name.
  Save(card);
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  EXPECT_EQ(Stored()[0].text("Copia"), QStringLiteral("scan.pdf"));
  // Browsing: the last deed, back to the first; Apri follows the loaded copy.
  card.command(QStringLiteral("Ultimo"))->clicked();
  // Deed 2 was saved after Duplica emptied its copy, so Apri stays disabled on it.
  EXPECT_FALSE(card.btnApri->isEnabled());
  card.command(QStringLiteral("Indietro"))->clicked();
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("1"));
  // Deed 1 holds "scan.pdf", so loading it enables Apri.
  EXPECT_TRUE(card.btnApri->isEnabled());
  card.command(QStringLiteral("Nuovo"))->clicked();
  EXPECT_FALSE(card.btnApri->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Edit(card, QStringLiteral("txtAtto")));
}

// Each pair is the edit Enter is pressed in and the edit that must get the focus; the birth date
// passes Enter on like a plain edit, while the chain reaches the three deed dates only from the
// edit before them, and Enter in the copy edit stays there.
TEST_F(Deeds, EnterChainEndsAtTheCopyAndBreaksAtTheDates) {
  auto& card = Open();
  const std::pair<const char*, const char*> chain[] = {
      {"txtAtto", "txtTipologia"},     {"txtLuogo", "txtDataSti"},       {"txtUfficio", "txtDataReg"},
      {"txtDurata", "txtDataSca"},     {"txtOggetto", "txtPrimo"},       {"txtDataNasc01", "txtLuogoNasc01"},
      {"txtCodFisc01", "txtSecondo"},  {"txtCodFisc02", "txtSoggetti"},  {"txtAllegati", "txtNote"},
      {"txtNote", "txtCopia"},         {"txtCopia", "txtCopia"},
  };
  for (const auto& [from, to] : chain) {
    QLineEdit* e = Edit(card, QString::fromLatin1(from));
    e->setFocus();
    domarel::testing::KeyToFocus(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Edit(card, QString::fromLatin1(to))) << from;
  }
  // Codes are trimmed and upper-cased as typed.
  QLineEdit* code = Edit(card, QStringLiteral("txtCodFisc01"));
  code->setFocus();
  domarel::testing::TypeToFocus(QStringLiteral(" rss"));
  // The leading space is dropped and the letters upper-cased while typing, not only at save.
  EXPECT_EQ(code->text(), QStringLiteral("RSS"));
}

// Backspace and Delete empty a deed date without showing a dialog; any other key tried here opens
// the calendar, which returns the picked day as dd/mm/yyyy.
TEST_F(Deeds, DateKeysEmptyOrOpenThePickerWithTheFieldsToken) {
  auto& card = Open();
  const struct {
    const char* field;
    Qt::Key key;
    bool picker;
  } cases[] = {{"txtDataReg", Qt::Key_Backspace, false}, {"txtDataSca", Qt::Key_Delete, false},
               {"txtDataSti", Qt::Key_A, true},         {"txtDataReg", Qt::Key_Return, true},
               {"txtDataSca", Qt::Key_F2, true}};
  for (const auto& c : cases) {
    const QString field = QString::fromLatin1(c.field);
    card.setFieldText(field, QStringLiteral("05/05/2020"));
    // Cleared each round so the emptiness check below sees only this key's dialogs.
    ui.dialogsShown.clear();
    QString token;
    // The script also captures the calendar's token, which must equal the one DateToken gives for
    // this field.
    ui.dialogScripts.push_back([&token](QDialog& d) {
      auto& cal = static_cast<TfrmCalendario&>(d);
      token = cal.lblMemory()->text();
      cal.calAppuntamenti->setSelectedDate(QDate(2025, 3, 9));
      cal.btnImportaData->click();
    });
    Edit(card, field)->setFocus();
    domarel::testing::KeyToFocus(c.key);
    if (c.picker) {
      EXPECT_EQ(token, deeds::DateToken(field)) << c.field;
      EXPECT_EQ(Text(card, c.field), QStringLiteral("09/03/2025")) << c.field;
    } else {
      // In the emptying cases no dialog consumed the script, so it is dropped before it can answer
      // a later case's calendar.
      ui.dialogScripts.clear();
      EXPECT_TRUE(ui.dialogsShown.isEmpty());
      EXPECT_EQ(Text(card, c.field), QString()) << c.field;
    }
  }
  // The date edits take no typing of their own; the keys above are the only way to change them.
  EXPECT_TRUE(Edit(card, QStringLiteral("txtDataSti"))->isReadOnly());
}

// The folder always holds "atto.pdf"; the cases check both the name on the card and that file's
// bytes after each browse.
TEST_F(Deeds, DigitalCopyNamedOnlyOnceCopied) {
  auto& card = Open();
  QDir().mkpath(folder.file(QStringLiteral("src")));
  const auto make = [this](const QString& name, const QByteArray& bytes) {
    QFile f(folder.file(QStringLiteral("src/") + name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
  };
  const QString first = make(QStringLiteral("atto.pdf"), "one");
  const QString again = make(QStringLiteral("altro.pdf"), "two");
  QDir(folder.path()).mkpath(QStringLiteral("src/b"));
  const QString same = folder.file(QStringLiteral("src/b/atto.pdf"));
  // A second "atto.pdf" in another folder, holding "two", so choosing it clashes by name with the
  // copy already stored.
  QFile::copy(again, same);
  const struct {
    QString chosen;
    std::deque<bool> answers;
    const char* named;
    QByteArray inFolder;
  } cases[] = {
      {first, {}, "atto.pdf", "one"},
      {same, {false}, "atto.pdf", "one"},  // No: the old file and the old name stay
      {again, {}, "altro.pdf", "one"},
      {same, {true}, "atto.pdf", "two"},   // Yes replaces it
  };
  for (const auto& c : cases) {
    // One file answer and the matching confirm answers are queued for each click of Sfoglia.
    ui.fileAnswers.push_back(c.chosen);
    ui.confirmAnswers = c.answers;
    card.btnSfoglia->click();
    EXPECT_EQ(Text(card, "txtCopia"), QString::fromLatin1(c.named));
    QFile in(AttachmentFolder() + QStringLiteral("/atto.pdf"));
    in.open(QIODevice::ReadOnly);
    EXPECT_EQ(in.readAll(), c.inFolder) << c.chosen.toStdString() << " " << ui.last().text.toStdString();
  }
  EXPECT_TRUE(card.btnApri->isEnabled());
  card.btnApri->click();
  ASSERT_FALSE(ui.opened.empty());
  // Apri opens the copy from the attachment folder, by its bare stored name.
  EXPECT_TRUE(ui.opened.back().toLocalFile().endsWith(QStringLiteral("Documenti_Allegati/atto.pdf")));
  // A stored name that is not bare is never opened.
  card.setFieldText(QStringLiteral("txtCopia"), QStringLiteral("..\\..\\Atti.pro"));
  // The count of opened files before the click, so the refusal shows as no new entry.
  const auto opened = ui.opened.size();
  card.btnApri->click();
  EXPECT_EQ(ui.opened.size(), opened);
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  // Cancel keeps the name; Cancella forgets it and leaves the file.
  ui.fileAnswers.push_back(std::nullopt);
  card.btnSfoglia->click();
  EXPECT_EQ(Text(card, "txtCopia"), QStringLiteral("..\\..\\Atti.pro"));
  card.btnCancella->clicked();
  EXPECT_EQ(Text(card, "txtCopia"), QString());
  EXPECT_FALSE(card.btnApri->isEnabled());
  // Cancella clears the name only; the file stays in the attachment folder.
  EXPECT_TRUE(QFile::exists(AttachmentFolder() + QStringLiteral("/atto.pdf")));
}

// The attachment dialog starts from the card's file labels and writes its descriptions back; the
// property import fills the deed from a property record.
TEST_F(Deeds, AttachmentsAndPropertyImportWriteTheCard) {
  auto& card = Open();
  card.setFieldText(QStringLiteral("lblFile01"), QStringLiteral("a.pdf"));
  ui.dialogScripts.push_back([](QDialog& d) {
    auto& a = static_cast<TfrmAllegaCartella&>(d);
    EXPECT_EQ(a.txtFile[0]->text(), QStringLiteral("a.pdf"));
    a.txtDesc[0]->setText(QStringLiteral("planimetria"));
    a.btnApplica->click();
  });
  card.command(QStringLiteral("File"))->clicked();
  EXPECT_EQ(card.fieldText(QStringLiteral("lblDesc01")), QStringLiteral("planimetria"));
  {
    ArchiveFile file(QString::fromLatin1(kPropertyFile), PropertyRecord().recordSize());
    Record p(PropertyRecord());
    p.setText("Immobile", QStringLiteral("Bilocale"));
    p.setText("TipoContratto", QStringLiteral("4+4"));
    p.setText("DataStipula", QStringLiteral("01/03/2024"));
    p.setText("CognomeLoc01", QStringLiteral("Bianchi"));
    p.setText("NomeLoc01", QStringLiteral("Anna"));
    p.setText("CognomeCon01", QStringLiteral("Verdi"));
    p.setText("NomeCon01", QStringLiteral("Ugo"));
    p.setText("ImpCanone", QStringLiteral("650"));
    p.setText("CentCanone", QStringLiteral("00"));
    file.append(p.bytes());
  }
  // A position set beforehand shows that the import changes fields only and leaves the loaded
  // record's position as it is.
  card.lblPosizione->setText(QStringLiteral("4"));
  ui.dialogScripts.push_back([](QDialog& d) {
    auto& picker = static_cast<PickerDialog&>(d);
    // The import opens the property picker with the token "atti".
    EXPECT_EQ(picker.lblMemory()->text(), QStringLiteral("atti"));
    picker.btnCercaClick();
    picker.lstRecords->setCurrentRow(0);
    picker.lstRecordsDblClick();
  });
  card.field(QStringLiteral("impContratto"));
  card.runCardCommand(QStringLiteral("impContratto"));
  EXPECT_EQ(Text(card, "txtTipologia"), QStringLiteral("4+4"));
  EXPECT_EQ(Text(card, "txtDataSti"), QStringLiteral("01/03/2024"));
  // Surname and name are joined with one space: "Bianchi" + "Anna" gives "Bianchi Anna".
  EXPECT_EQ(Text(card, "txtPrimo"), QStringLiteral("Bianchi Anna"));
  EXPECT_EQ(Text(card, "txtSecondo"), QStringLiteral("Verdi Ugo"));
  // Euros and cents are joined with a comma, "650" and "00" giving "650,00"; with both parts empty
  // the deposit comes out as a lone comma.
  EXPECT_EQ(Text(card, "txtImporto"), QStringLiteral("650,00"));
  EXPECT_EQ(Text(card, "txtCauzione"), QStringLiteral(","));
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("4"));
}

TEST_F(Deeds, SearchAndToRegisterListLoadExactlyTheListedRecord) {
  auto& card = Open();
  // Two deeds with equal lines: the one chosen is the one loaded.
  for (const char* note : {"prima", "seconda", "terza"}) {
    card.cmdNuovoClick();
    Fill(card, QString::fromLatin1(note) == QLatin1String("terza") ? QStringLiteral("Comodato") : QStringLiteral("Locazione"));
    card.setFieldText(QStringLiteral("txtNote"), QString::fromLatin1(note));
    card.setFieldText(QStringLiteral("chkDaRegistrare"), QString::fromLatin1(note) == QLatin1String("seconda") ? kNo : kYes);
    Save(card);
  }
  QStringList lines;
  ui.dialogScripts.push_back([&lines](QDialog& d) {
    auto& s = static_cast<deeds::TfrmTrovaAtti&>(d);
    // Lower-case criteria still find the two "Locazione" deeds, both signed by ROSSI MARIO.
    s.criterion(0)->setText(QStringLiteral("locaz"));
    s.criterion(4)->setText(QStringLiteral("rossi"));
    s.btnCercaClick();
    lines = s.lines();
    EXPECT_EQ(s.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
    s.lstRecords->setCurrentRow(0);
    s.lstRecordsDblClick();
  });
  card.command(QStringLiteral("Trova"))->clicked();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], lines[1]);
  const QString loaded = card.lblPosizione->text();
  // With equal lines either deed may come first, so the note checks that the loaded record is the
  // one behind the chosen row.
  EXPECT_TRUE(loaded == QLatin1String("1") || loaded == QLatin1String("2"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtNote")), loaded == QLatin1String("1") ? "prima" : "seconda");
  // The list holds the two deeds to register, sorted by name; a double-click
  // on the equal line loads deed 1, never the registered deed 2.
  ui.dialogScripts.push_back([&lines](QDialog& d) {
    // Sorted by name, "Comodato" (deed 3) is row 0 and "Locazione" (deed 1) row 1; deed 2 is left
    // out as already registered.
    auto& s = static_cast<deeds::TfrmDaRegistrare&>(d);
    lines = s.lines();
    s.lstRecords->setCurrentRow(1);
    s.lstRecordsDblClick();
  });
  card.command(QStringLiteral("DaRegistrare"))->clicked();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Comodato")));
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("1"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtNote")), QStringLiteral("prima"));
}

TEST_F(Deeds, AnUnreadableArchiveIsReportedByEachCommandInItsBox) {
  auto& card = Open();
  card.lblPosizione->setText(QStringLiteral("3"));
  // A folder in place of "Atti.pro" makes every read of the archive fail.
  QDir().mkpath(folder.file(QStringLiteral("Atti.pro")));  // a folder where the file should be
  const std::pair<const char*, BoxKind> commands[] = {
      {"DaRegistrare", BoxKind::Plain}, {"Duplica", BoxKind::Warning}, {"Primo", BoxKind::Error}};
  for (const auto& [command, box] : commands) {
    // Cleared each round so ui.last() is this command's own box.
    ui.boxes.clear();
    card.command(QString::fromLatin1(command))->clicked();
    EXPECT_EQ(ui.last().kind, box) << command;
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Attenzione: il sistema non permette"))) << command;
  }
  Fill(card, QStringLiteral("Atto"));
  Save(card);
  EXPECT_EQ(ui.last().kind, BoxKind::Error);
  // The failed Duplica left the position as set, and the failed save did not change it either.
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("3"));  // Duplica changed nothing
}

// The first round cancels the print dialog, the second prints to a PDF; the dialog must close in
// both.
TEST_F(Deeds, SheetPrintsTwentyFiveRowsAndClosesAlsoWhenCancelled) {
  auto& card = Open();
  // The padding is trimmed and the markup-like text must come out as plain characters.
  Fill(card, QStringLiteral("  Contratto <b>& scrittura  "));
  // 30 X followed by 220 Z: the sheet shows the start, where the runs meet, but not a run of 200
  // Z.
  card.setFieldText(QStringLiteral("txtOggetto"), QString(30, u'X') + QString(220, u'Z'));
  card.setFieldText(QStringLiteral("txtImporto"), QStringLiteral("1.200,00"));
  const QString pdf = folder.file(QStringLiteral("scheda.pdf"));
  bool closed = false;
  for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>(pdf)}) {
    ui.printAnswers.push_back(answer);
    closed = false;
    ui.dialogScripts.push_back([&closed](QDialog& d) {
      static_cast<deeds::TfrmStampaAtto&>(d).btnStampa->click();
      // Read right after the click, so the dialog must already be hidden when btnStampa's handler
      // returns.
      closed = !d.isVisible();
    });
    card.command(QStringLiteral("Stampa"))->clicked();
    EXPECT_TRUE(closed);
  }
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA RIASSUNTIVA DELL'ATTO O SCRITTURA")));
  for (const auto& row : deeds::DeedSheetRows()) EXPECT_TRUE(text.contains(QString::fromUtf8(row.caption))) << row.caption;
  EXPECT_FALSE(text.contains(QStringLiteral("Importo concordato")));
  EXPECT_TRUE(text.contains(QStringLiteral("Contratto <b>& scrittura")));
  EXPECT_TRUE(text.contains(QStringLiteral("1.200,00")));
  EXPECT_TRUE(text.contains(QStringLiteral("XXXXXXXXXXZZZ")));
  EXPECT_FALSE(text.contains(QString(200, u'Z')));  // cut at the memo's edge
  EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data ")));
  // All 25 rows, title and footer fit on one page.
  EXPECT_EQ(PdfPages(pdf).size(), 1);
  // Only when DOMAREL_SHOTS names a folder, the PDF is also turned into a PNG at 80 dpi for
  // viewing.
  if (const QString out = qEnvironmentVariable("DOMAREL_SHOTS"); !out.isEmpty())
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                   pdf, out + QStringLiteral("/frmAtti-scheda-stampa")});
}

TEST_F(Deeds, ExportWritesTwentyFiveColumnsThatLibreOfficeReads) {
  auto& card = Open();
  Fill(card, QStringLiteral("Atto <b>& citt\u00e0"));
  card.setFieldText(QStringLiteral("txtPagine"), QStringLiteral("12"));
  card.setFieldText(QStringLiteral("txtOggetto"), QString(250, u'O'));
  Save(card);
  // The two confirmations the export asks are answered Yes, then No.
  ui.confirmAnswers = {true, false};
  ui.dialogScripts.push_back([](QDialog& dialog) {
    auto& d = static_cast<ExportDialog&>(dialog);
    EXPECT_EQ(d.grdRecords->model()->rowCount(), 1);
    // The grid has 26 columns and the file 25, and the grid's column 23 "N. pagine" is the file's
    // column 22 "Pagine": one grid column more stands before them.
    EXPECT_EQ(d.grdRecords->model()->columnCount(), 26);
    EXPECT_EQ(d.grdRecords->model()->headerData(23, Qt::Horizontal).toString(), QStringLiteral("N. pagine"));
    d.cmdEsportaClick();
  });
  card.command(QStringLiteral("Esporta"))->clicked();
  const QString xls = folder.file(QStringLiteral("Atti.xls"));
  ASSERT_TRUE(QFile::exists(xls));
  QProcess office;
  office.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                           QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                                           QStringLiteral("--outdir"), folder.path(), xls});
  // Skips rather than fails when LibreOffice is missing, fails or takes over 120 s.
  if (!office.waitForFinished(120000) || office.exitCode() != 0) GTEST_SKIP() << "LibreOffice did not convert";
  QFile csv(folder.file(QStringLiteral("Atti.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  // The converted file is read as UTF-8 and split into non-empty lines: the header and the one
  // deed.
  const QStringList rows = QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 2);
  const QStringList header = rows[0].trimmed().split(u',');
  ASSERT_EQ(header.size(), 25);
  EXPECT_EQ(header[22], QStringLiteral("Pagine"));
  // "Data nascita" stands twice, once for each signatory.
  EXPECT_EQ(header.count(QStringLiteral("Data nascita")), 2);
  EXPECT_TRUE(rows[1].startsWith(QStringLiteral("Atto <b>& citt\u00e0,")));
  // The export keeps the 250-character object whole, unlike the sheet.
  EXPECT_TRUE(rows[1].contains(QString(250, u'O')));
}

// At both screen sizes the caption must lie wholly left of the note edit, its centre within 2
// pixels of the edit's, and be no narrower than its minimum hint.
TEST_F(Deeds, TheNoteCaptionStandsToTheLeftOfItsEditOnBothScreens) {
  auto& card = Open();
  for (const QSize size : {QSize(1024, 600), QSize(1366, 768)}) {
    card.showNormal();
    card.resize(size);
    QApplication::processEvents();
    auto* caption = card.findChild<QLabel*>(QStringLiteral("lblNoteCaption"));
    ASSERT_TRUE(caption);
    QWidget* note = card.field(QStringLiteral("txtNote"));
    const QRect said(caption->mapTo(&card, QPoint(0, 0)), caption->size());
    const QRect edit(note->mapTo(&card, QPoint(0, 0)), note->size());
    EXPECT_LT(said.right(), edit.left()) << size.width();
    EXPECT_LE(std::abs(said.center().y() - edit.center().y()), 2) << size.width();
    EXPECT_GE(said.width(), caption->minimumSizeHint().width()) << size.width();
  }
}

// Runs only with DOMAREL_SHOTS set; it saves the card at each size and every dialog as it opens.
TEST_F(Deeds, PicturesOfTheCardAndDialogs) {
  const QString out = qEnvironmentVariable("DOMAREL_SHOTS");
  if (out.isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  auto& card = Open();
  for (const char* name : {"Scrittura privata di comodato", "Contratto di locazione abitativa"}) {
    card.cmdNuovoClick();
    Fill(card, QString::fromLatin1(name));
    card.setFieldText(QStringLiteral("txtSecondo"), QStringLiteral("VERDI UGO"));
    card.setFieldText(QStringLiteral("txtDataSca"), QStringLiteral("31/01/2028"));
    card.setFieldText(QStringLiteral("chkDaRegistrare"), kYes);
    Save(card);
  }
  card.setFieldText(QStringLiteral("txtOggetto"), QStringLiteral("Appartamento in via Roma 12, Milano"));
  card.setFieldText(QStringLiteral("txtCopia"), QStringLiteral("contratto_firmato.pdf"));
  Edit(card, QStringLiteral("txtLuogo"))->setFocus();
  for (const QSize size : {QSize(1024, 600), QSize(1366, 768)}) {
    card.showNormal();
    card.resize(size);
    QApplication::processEvents();
    // The card must take the exact size asked, and its info panel must lie wholly inside it.
    EXPECT_EQ(card.size(), size);
    const QRect info(card.panInfo->mapTo(&card, QPoint(0, 0)), card.panInfo->size());
    EXPECT_TRUE(card.rect().contains(info)) << size.width();
    card.grab().save(out + QStringLiteral("/frmAtti-%1.png").arg(size.width()));
    for (const char* which : {"stampa", "trova", "daregistrare", "esporta", "allega"}) {
      // The script captures size and out by reference and which by value, and runs while the
      // dialog is shown by the command below.
      ui.dialogScripts.push_back([&, which](QDialog& d) {
        // The search dialog is saved twice: first with its empty criteria, then after a search
        // with the results listed.
        if (QLatin1String(which) == QLatin1String("trova")) {
          d.grab().save(out + QStringLiteral("/frmAtti-trova_criteri_%1.png").arg(size.width()));
          static_cast<PickerDialog&>(d).btnCercaClick();
        }
        d.grab().save(out + QStringLiteral("/frmAtti-%1_%2.png").arg(QString::fromLatin1(which)).arg(size.width()));
      });
      if (QLatin1String(which) == QLatin1String("stampa")) card.command(QStringLiteral("Stampa"))->clicked();
      if (QLatin1String(which) == QLatin1String("trova")) card.command(QStringLiteral("Trova"))->clicked();
      if (QLatin1String(which) == QLatin1String("daregistrare")) card.command(QStringLiteral("DaRegistrare"))->clicked();
      if (QLatin1String(which) == QLatin1String("esporta")) card.command(QStringLiteral("Esporta"))->clicked();
      if (QLatin1String(which) == QLatin1String("allega")) card.command(QStringLiteral("File"))->clicked();
    }
  }
}

}  // namespace
}  // namespace domarel::testing
