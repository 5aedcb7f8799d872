// The receipt card driven as a user drives it, over a year file in a fresh
// program folder; what it writes is read back byte by byte.
#include "receipts/Receipts.h"
#include "common/ArchiveFile.h"
#include "common/IniFile.h"
#include "common/Messages.h"
#include "common/RecordLayouts.h"
#include "common/testing/Files.h"
#include "common/testing/ScriptedPlatform.h"
#include "common/testing/TempFolder.h"
#include "properties/PropertyPicker.h"
#include "shell/MainMenu.h"
#include "shell/PickerDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QTest>

using namespace domarel;
using domarel::testing::ReadAll;
using domarel::testing::WriteAll;

namespace {

// Built once from the system date in the dd/MM/yyyy form, which is the form Nuovo is expected to
// put in txtData.
const QString kToday = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

// Each test gets its own TempProgramFolder and ScriptedPlatform. ui records the message boxes
// (boxes, last()) and the dialogs shown, and runs the scripts queued in dialogScripts. SetUp and
// TearDown bracket every test so the forms registered here are built fresh each time.
class ReceiptCard : public ::testing::Test {
 protected:
  // Registers the shell forms, the property picker and the receipt forms. Open needs frmAvvio and
  // frmRicevute, and Importa needs the picker.
  void SetUp() override {
    RegisterShellForms();
    RegisterPropertyPicker();
    RegisterReceiptForms();
  }
  // Destroys the global forms so that field values, labels and the remembered record position
  // never reach the next test.
  void TearDown() override { DestroyGlobalForms(); }

  // The same 2026 file that Open points the card at through YearFilePath. Reading it back after
  // Salva shows exactly what the card wrote.
  QString YearFile() const { return folder.file(QStringLiteral("2026.ric")); }

  // Opens the card over the year 2026 as the year menu does.
  TfrmRicevute& Open() {
    // Sets lblFile and lblAnno before the hand-over, as the year menu does, so that every later
    // command works on the 2026 file.
    auto& card = Global<TfrmRicevute>(QStringLiteral("frmRicevute"));
    card.lblFile->setText(YearFilePath(ReceiptsSection(), QStringLiteral("2026")));
    card.lblAnno->setText(QStringLiteral("2026"));
    auto& menu = GlobalForm(QStringLiteral("frmAvvio"));
    ShowPage(menu);
    HandOver(&menu, QStringLiteral("frmRicevute"));
    // Makes the card the active window so that setFocus takes effect and the
    // QApplication::focusWidget checks compare against the card's own widgets.
    QApplication::setActiveWindow(&card);
    return card;
  }
  // Returns the editor behind a field. A combo box answers with its lineEdit, so Type and the
  // focus checks work on either kind. Any other widget gives nullptr through qobject_cast.
  static QLineEdit* Edit(RecordCard& card, const char* name) {
    QWidget* w = card.field(QString::fromLatin1(name));
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
  }
  // Writes the text straight through the card, with no key events. Type is used wherever the
  // per-key handling itself must run.
  static void Set(RecordCard& card, const char* name, const QString& text) {
    card.setFieldText(QString::fromLatin1(name), text);
  }
  static QString Get(RecordCard& card, const char* name) { return card.fieldText(QString::fromLatin1(name)); }
  // Focuses the editor first, then sends each character as a click with Key_unknown and the
  // character as text. The editor's handling therefore sees only the text, one character at a
  // time.
  static void Type(RecordCard& card, const char* name, const QString& text) {
    QLineEdit* e = Edit(card, name);
    e->setFocus();
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  // Appends n receipts numbered R1..Rn, each marked paid. Nuovo's proposed number is expected to
  // grow by exactly n.
  void Receipts(int n) {
    // Opened on the full path with the receipt record size, so each append adds one 2314-byte
    // record.
    ArchiveFile file(ArchiveFile::FullPath{YearFile()}, ReceiptRecord().recordSize());
    for (int i = 1; i <= n; ++i) {
      Record r(ReceiptRecord());
      r.setText("NumRic", QStringLiteral("R%1").arg(i));
      r.setFlag(r.layout().require("Saldata"), true);
      file.append(r.bytes());
    }
    file.close();
  }
  // The least a receipt needs to pass Salva's checks: both surnames, a number and a valid
  // two-digit date.
  void Fill(RecordCard& card) {
    Set(card, "txtCognomeLoc01", QStringLiteral("Rossi"));
    Set(card, "txtCognomeCon01", QStringLiteral("Bianchi"));
    Set(card, "txtNumRic", QStringLiteral("7"));
    Set(card, "txtData", QStringLiteral("05/03/2026"));
  }

  domarel::testing::TempProgramFolder folder;
  domarel::testing::ScriptedPlatform ui;
};

// Each field is one length byte followed by its text, so each slot is the gap to the next offset.
// NumRic spans 0..30: one length byte plus up to 30 characters. Saldata, at 2311 in a 2314-byte
// record, gets a length byte plus two characters, enough for "Sì".
TEST_F(ReceiptCard, RecordLayoutMatchesTheStoredFile) {
  // Offsets of the length bytes, as the receipts have always been stored.
  const struct {
    const char* field;
    int offset;
  } expected[] = {
      {"NumRic", 0},          {"Data", 31},         {"UfficioTer", 52},    {"DataStipula", 83},
      {"DataReg", 94},        {"CodContratto", 105}, {"DurataCon", 156},    {"CognomeLoc01", 187},
      {"NomeLoc01", 218},     {"CodFiscLoc01", 249}, {"CognomeCon01", 266}, {"NomeCon01", 297},
      {"CodFiscCon01", 328},  {"Immobile", 345},     {"Note", 596},         {"Causale01", 847},
      {"Importo01", 968},     {"PercIstat", 979},    {"Istat", 990},        {"Causale02", 1001},
      {"Importo02", 1122},    {"Causale03", 1133},   {"Importo03", 1254},   {"Causale04", 1265},
      {"Importo04", 1386},    {"Causale05", 1397},   {"Importo05", 1518},   {"Causale06", 1529},
      {"Importo06", 1650},    {"Causale07", 1661},   {"Importo07", 1782},   {"Causale08", 1793},
      {"Importo08", 1914},    {"ImpLettere", 1925},  {"Cents", 2176},       {"TotRicevuta", 2179},
      {"Bollo", 2190},        {"Saldata", 2311},
  };
  const RecordLayout& layout = ReceiptRecord();
  // Asserted rather than expected, so the loop over 38 entries never reads past fields().
  ASSERT_EQ(layout.fieldCount(), 38);
  EXPECT_EQ(layout.recordSize(), 2314);
  for (int i = 0; i < 38; ++i) {
    EXPECT_STREQ(layout.fields()[i].name, expected[i].field);
    EXPECT_EQ(layout.offset(i), expected[i].offset) << expected[i].field;
  }
  // A year file is the program folder followed by the year and ".ric".
  EXPECT_EQ(YearFilePath(ReceiptsSection(), QStringLiteral("2024")), ProgramFolder() + QStringLiteral("2024.ric"));
}

// The proposed number is the Inizio setting plus the receipts already in the year. A missing,
// blank or non-numeric start counts as 1: blank with 2 receipts gives 3. "0" is taken as it
// stands: 0 plus 2 gives 2. "12,5" is refused and gives 1.
TEST_F(ReceiptCard, NuovoNumbersFromTheStartPlusTheReceiptsOfTheYear) {
  const struct {
    const char* start;  // nullptr: no settings file
    int receipts;
    const char* proposed;
  } cases[] = {
      {nullptr, 0, "1"}, {nullptr, 3, "4"}, {"100", 0, "100"}, {"120", 3, "123"},
      {"  ", 2, "3"},    {"0", 2, "2"},     {"abc", 2, "3"},   {"12,5", 0, "1"},
  };
  for (const auto& c : cases) {
    // Each case starts with neither a year file nor a settings file, so earlier cases leave
    // nothing behind.
    QFile::remove(YearFile());
    QFile::remove(folder.file(QStringLiteral("Domarel.ini")));
    if (c.start)
      IniWriteString(QStringLiteral("Domarel.ini"), QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio"),
                     QString::fromLatin1(c.start));
    if (c.receipts) Receipts(c.receipts);
    auto& card = Open();
    // Set before Nuovo to prove that Nuovo empties the notes.
    Set(card, "txtNote", QStringLiteral("di prima"));
    // Cleared so that boxes.empty() sees only what Nuovo itself shows.
    ui.clear();
    card.command(QStringLiteral("Nuovo"))->click();
    // Labels a failure with its case, for example "120 + 3".
    const std::string where = std::string(c.start ? c.start : "(none)") + " + " + std::to_string(c.receipts);
    EXPECT_TRUE(ui.boxes.empty()) << where;
    EXPECT_EQ(Get(card, "txtNumRic"), QString::fromLatin1(c.proposed)) << where;
    EXPECT_EQ(Get(card, "txtData"), kToday);
    EXPECT_EQ(Get(card, "txtNote"), QString());
    EXPECT_EQ(Get(card, "txtTotRicevuta"), QStringLiteral("0,00"));
    EXPECT_EQ(Get(card, "txtBollo"),
              QStringLiteral("Documento soggetto a imposta di bollo in base alle normative vigenti."));
    EXPECT_EQ(card.lblPosizione->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), card.field(QStringLiteral("txtUfficioTer")));
    // With zero receipts no year file existed before Nuovo, so this checks that Nuovo creates the
    // empty file.
    EXPECT_TRUE(QFile::exists(YearFile()));  // a year without a file gets an empty one
    card.close();
  }
}

// The first step empties the number that Nuovo proposed, leaving every required field missing. The
// warning about the landlord therefore proves which check comes first. Each later step fills the
// field just asked for and expects the next warning.
TEST_F(ReceiptCard, SalvaChecksInOrderThenAppendsAndOverwrites) {
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  const struct {
    const char* field;
    const char* value;  // set before Salva
    const char* message;
    const char* focus;
  } steps[] = {
      {"txtNumRic", "", "Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del Locatore.",
       "txtCognomeLoc01"},
      {"txtCognomeLoc01", "Rossi",
       "Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del Conduttore.", "txtCognomeCon01"},
      {"txtCognomeCon01", "Bianchi",
       "Attenzione: per salvare la scheda \u00e8 necessario indicare il numero della ricevuta.", "txtNumRic"},
      {"txtData", " ", nullptr, nullptr},
      {"txtNumRic", "12/A", "Attenzione: per salvare la scheda \u00e8 necessario indicare la data della ricevuta.",
       "txtData"},
      {"txtData", "31/02/2024",
       "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda \u00e8 necessario indicare una "
       "data valida nel formato gg/mm/anno.",
       "txtData"},
      {"txtData", "1/2/2024",
       "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda \u00e8 necessario indicare una "
       "data valida nel formato gg/mm/anno.",
       "txtData"},
  };
  for (const auto& s : steps) {
    Set(card, s.field, QString::fromUtf8(s.value));
    // Steps without a message only set a value and do not press Salva.
    if (!s.message) continue;
    ui.clear();
    card.command(QStringLiteral("Salva"))->click();
    // Asserted so that ui.last() below always has a box to read.
    ASSERT_EQ(ui.boxes.size(), 1u) << s.field;
    EXPECT_EQ(ui.last().kind, BoxKind::Warning);
    EXPECT_EQ(ui.last().text, QString::fromUtf8(s.message));
    EXPECT_EQ(QApplication::focusWidget(), Edit(card, s.focus)) << s.focus;
    // A refused save writes nothing: the file Nuovo created stays at zero bytes.
    EXPECT_EQ(ReadAll(YearFile()).size(), 0);
  }
  // The same date written with two-digit day and month passes, where "1/2/2024" was refused.
  Set(card, "txtData", QStringLiteral("01/02/2024"));
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Information);
  EXPECT_EQ(ui.last().text, msg::kRecordAppended);
  // After the first save the card remembers position 1, so the second Salva overwrites that record
  // instead of appending.
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("1"));
  Set(card, "txtNote", QStringLiteral("seconda volta"));
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().text, msg::kRecordOverwritten);
  const QByteArray bytes = ReadAll(YearFile());
  ASSERT_EQ(bytes.size(), 2314);
  // 0x0d is 13, the length of "seconda volta", stored at the Note offset 596. The whole file is
  // still one 2314-byte record.
  EXPECT_EQ(bytes.mid(596, 14), QByteArray("\x0d" "seconda volta"));
  // Nuovo after the save proposes the next number.
  card.command(QStringLiteral("Nuovo"))->click();
  // Start 1 plus one saved receipt gives 2.
  EXPECT_EQ(Get(card, "txtNumRic"), QStringLiteral("2"));
}

TEST_F(ReceiptCard, SavedRecordIsByteExactToTheLayout) {
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  const struct {
    const char* control;
    int offset;
    // Set converts these bytes with fromLatin1, so the 0xF2 in "Niccol\xF2" becomes ò on screen
    // and is expected back as the same byte in the file.
    const char* text;  // Windows-1252 bytes as stored
  } fields[] = {
      {"txtNumRic", 0, "7"},
      {"txtData", 31, "05/03/2026"},
      {"txtUfficioTer", 52, "Torino 1"},
      {"txtDataStipula", 83, "01/01/2024"},
      {"txtDataReg", 94, "15/01/2024"},
      {"txtCodContratto", 105, "TRT24T000123000AB"},
      {"txtDurataCon", 156, "4+4 anni"},
      {"txtCognomeLoc01", 187, "Rossi"},
      {"txtNomeLoc01", 218, "Mario"},
      {"txtCodFiscLoc01", 249, "RSSMRA70A01L219X"},
      {"txtCognomeCon01", 266, "Bianchi"},
      {"txtNomeCon01", 297, "Niccol\xF2"},
      {"txtCodFiscCon01", 328, "BNCNCC80B02L219Y"},
      {"txtImmobile", 345, "Trilocale in via Po 3"},
      {"txtNote", 596, "Pagato con bonifico"},
      {"txtCausale01", 847, "Canone mensile"},
      {"txtImporto01", 968, "650,00"},
      {"txtPercIstat", 979, "1,50"},
      {"txtCausale02", 1001, "Spese condominiali"},
      {"txtImporto02", 1122, "50,5"},
      {"txtCausale08", 1793, "Conguaglio"},
      {"txtImporto08", 1914, "-6,50"},
  };
  for (const auto& f : fields) Set(card, f.control, QString::fromLatin1(f.text));
  // 650,00 × 1,50 / 100 gives the ISTAT amount 9,75.
  card.cmdIstat->click();
  EXPECT_EQ(Get(card, "txtIstat"), QStringLiteral("9,75"));
  card.chkSaldata->setChecked(true);
  // Amount 2 is still being edited: Salva completes it before reading it.
  Edit(card, "txtImporto02")->setFocus();
  card.command(QStringLiteral("Salva"))->click();
  ASSERT_EQ(ui.last().text, msg::kRecordAppended);
  EXPECT_EQ(Get(card, "txtImporto02"), QStringLiteral("50,50"));

  // Slots with no text, such as Causale03..07, must stay all zero bytes. put writes the length
  // byte, then the text right after it.
  QByteArray expected(2314, '\0');
  const auto put = [&expected](int offset, const QByteArray& text) {
    expected[offset] = static_cast<char>(text.size());
    expected.replace(offset + 1, text.size(), text);
  };
  for (const auto& f : fields) put(f.offset, QByteArray(f.text));
  // Written after the loop so that the completed "50,50" replaces the "50,5" from the table, with
  // length 5.
  put(1122, "50,50");
  put(990, "9,75");
  // The total is 650,00 + 9,75 + 50,50 − 6,50 = 703,75. It is stored as the words for 703, cents
  // "75" and the figure "703,75".
  put(1925, "SETTECENTOTRE");
  put(2176, "75");
  put(2179, "703,75");
  put(2190, "Documento soggetto a imposta di bollo in base alle normative vigenti.");
  put(2311, "S\xEC");
  const QByteArray bytes = ReadAll(YearFile());
  ASSERT_EQ(bytes.size(), 2314);
  // Asserting byte by byte stops at the first difference and names its offset.
  for (int i = 0; i < 2314; ++i) ASSERT_EQ(bytes[i], expected[i]) << "byte " << i;
  // The amounts alone: 650,00 + 50,50 − 6,50 = 694,00, without the ISTAT amount.
  EXPECT_EQ(card.txtTotImporti->text(), QStringLiteral("694,00"));

  // Browsing shows it back; a damaged paid flag unticks the box.
  QByteArray damaged = bytes;
  // Replaces the Saldata slot with length 2 and "Xx". The file then holds the good record followed
  // by the damaged one.
  damaged.replace(2311, 3, QByteArray("\x02Xx", 3));
  WriteAll(YearFile(), bytes + damaged);
  card.command(QStringLiteral("Primo"))->click();
  // The first record reads back with the box ticked, and the stored 0xF2 becomes ò again.
  EXPECT_TRUE(card.chkSaldata->isChecked());
  EXPECT_EQ(Get(card, "txtNomeCon01"), QStringLiteral("Niccol\u00f2"));
  EXPECT_EQ(Get(card, "txtTotRicevuta"), QStringLiteral("703,75"));
  card.command(QStringLiteral("Avanti"))->click();
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  // A flag that is not the stored "Sì" leaves the box unticked.
  EXPECT_FALSE(card.chkSaldata->isChecked());
}

// 9999999,99 × 2 = 19999999,98 is 11 characters. The TotRicevuta slot, 2179..2189, holds a length
// byte and only 10 characters. The card still shows the total and its words, but Salva refuses it.
TEST_F(ReceiptCard, ATotalOrAmountThatDoesNotFitIsRefusedNeverStoredCut) {
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  Fill(card);
  Set(card, "txtImporto01", QStringLiteral("9999999,99"));
  Set(card, "txtImporto02", QStringLiteral("9999999,99"));
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Attenzione: il totale della ricevuta \u00e8 troppo lungo")));
  EXPECT_EQ(Get(card, "txtTotRicevuta"), QStringLiteral("19999999,98"));
  EXPECT_EQ(Get(card, "txtImpLettere"), QStringLiteral("DICIANNOVEMILIONINOVECENTONOVANTANOVEMILANOVECENTONOVANTANOVE"));
  EXPECT_EQ(ReadAll(YearFile()).size(), 0);
  // An amount that grows past its field when completed is refused too.
  Set(card, "txtImporto02", QString());
  Set(card, "txtImporto01", QString());
  // Ten characters exactly fill an Importo slot (968..978). Typing leaves the editor focused, so
  // Salva completes it, the text grows past 10 characters and is refused.
  Type(card, "txtImporto01", QStringLiteral(",123456789"));
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Attenzione: l'importo indicato \u00e8 troppo lungo")));
  EXPECT_EQ(ReadAll(YearFile()).size(), 0);
}

TEST_F(ReceiptCard, AmountFieldsTakeDigitsCommaAndMinusResetTheTotalAndCompleteOnLeaving) {
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  Set(card, "txtImporto01", QStringLiteral("650"));
  // Calcola turns 650 into 650,00 and writes the total in words.
  card.cmdCalcola->click();
  EXPECT_EQ(Get(card, "txtTotRicevuta"), QStringLiteral("650,00"));
  EXPECT_EQ(Get(card, "txtImpLettere"), QStringLiteral("SEICENTOCINQUANTA"));
  Set(card, "txtIstat", QStringLiteral("9,75"));
  // Letters are dropped and digits, comma and minus are kept. Any keystroke resets the total and
  // words, and the percentage also empties the ISTAT amount.
  Type(card, "txtPercIstat", QStringLiteral("1a,5-x"));
  EXPECT_EQ(Edit(card, "txtPercIstat")->text(), QStringLiteral("1,5-"));
  EXPECT_EQ(Get(card, "txtTotRicevuta"), QStringLiteral("0,00"));  // no stale total while typing
  EXPECT_EQ(Get(card, "txtImpLettere"), QString());
  EXPECT_EQ(Get(card, "txtCents"), QString());
  EXPECT_EQ(Get(card, "txtIstat"), QString());  // the percentage empties the ISTAT amount
  // Backspace drops the "-". Return then completes "1,5" to "1,50" and moves on to txtIstat.
  QTest::keyClick(Edit(card, "txtPercIstat"), Qt::Key_Backspace);
  QTest::keyClick(Edit(card, "txtPercIstat"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Edit(card, "txtIstat"));
  EXPECT_EQ(Get(card, "txtPercIstat"), QStringLiteral("1,50"));  // completed on leaving
  // A lone minus completes to 0,00, and Return moves to the next line's description.
  Type(card, "txtImporto03", QStringLiteral("-"));
  QTest::keyClick(Edit(card, "txtImporto03"), Qt::Key_Return);
  EXPECT_EQ(Get(card, "txtImporto03"), QStringLiteral("0,00"));
  EXPECT_EQ(QApplication::focusWidget(), Edit(card, "txtCausale04"));
  // Return on the last amount goes to the stamp-duty text. Return there wraps around to the
  // receipt number.
  Type(card, "txtImporto08", QStringLiteral("5"));
  QTest::keyClick(Edit(card, "txtImporto08"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), card.field(QStringLiteral("txtBollo")));
  QTest::keyClick(Edit(card, "txtBollo"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Edit(card, "txtNumRic"));  // the chain wraps
  // Tab: "Calcola totale >>" between line 8 and the stamp duty, then the
  // words, the cents, "Calcola >>" and the paid box.
  Edit(card, "txtImporto08")->setFocus();
  const QWidget* tabs[] = {card.cmdCalcola, card.field(QStringLiteral("txtBollo")), card.field(QStringLiteral("txtImpLettere")),
                           card.field(QStringLiteral("txtCents")), card.cmdIstat, card.chkSaldata};
  for (const QWidget* next : tabs) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }

  // The ISTAT button wants the percentage first, then the rent.
  Set(card, "txtPercIstat", QString());
  Set(card, "txtImporto01", QString());
  ui.clear();
  card.cmdIstat->click();
  EXPECT_EQ(ui.last().text, QStringLiteral("Attenzione: per effettuare l'aggiornamento ISTAT \u00e8 necessario inserire "
                                           "un valore in percentuale."));
  EXPECT_EQ(QApplication::focusWidget(), Edit(card, "txtPercIstat"));
  Set(card, "txtPercIstat", QStringLiteral("1,50"));
  card.cmdIstat->click();
  EXPECT_EQ(ui.last().text, QStringLiteral("Attenzione: per effettuare l'aggiornamento ISTAT \u00e8 necessario "
                                           "specificare l'importo del canone di locazione."));
  EXPECT_EQ(QApplication::focusWidget(), Edit(card, "txtImporto01"));
  Set(card, "txtImporto01", QStringLiteral("315,00"));
  card.cmdIstat->click();
  // 315,00 × 1,50 / 100 is 4,725, shown as 4,73 with the third decimal rounded up.
  EXPECT_EQ(Get(card, "txtIstat"), QStringLiteral("4,73"));
}

TEST_F(ReceiptCard, ImportFromAPropertyThenTheTotalFollows) {
  {
    // One property record is written where the picker reads; ImpRata 650 and CentRata 00 make up
    // the rent.
    ArchiveFile file(QString::fromLatin1(kPropertyFile), PropertyRecord().recordSize());
    Record p(PropertyRecord());
    p.setText("Immobile", QStringLiteral("Trilocale in via Po 3"));
    p.setText("UfficioTer", QStringLiteral("Torino 1"));
    p.setText("CognomeLoc01", QStringLiteral("Rossi"));
    p.setText("NomeLoc01", QStringLiteral("Mario"));
    p.setText("CognomeCon01", QStringLiteral("Bianchi"));
    p.setText("CodContratto", QStringLiteral("TRT24T000123000AB"));
    p.setText("Periodicita", QStringLiteral("Canone mensile"));
    p.setText("ImpRata", QStringLiteral("650"));
    p.setText("CentRata", QStringLiteral("00"));
    file.append(p.bytes());
    file.close();
  }
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  Set(card, "txtImporto02", QStringLiteral("50,00"));
  Set(card, "txtNote", QStringLiteral("mia nota"));
  // Runs when the picker opens: it checks the "ricevute" token, searches, selects row 0 and
  // double-clicks it, as a user would.
  ui.dialogScripts.push_back([](QDialog& d) {
    auto& picker = static_cast<PickerDialog&>(d);
    EXPECT_EQ(picker.token(), QStringLiteral("ricevute"));
    picker.btnCerca->click();
    picker.lstRecords->setCurrentRow(0);
    picker.lstRecordsDblClick();
  });
  card.command(QStringLiteral("Importa"))->click();
  EXPECT_EQ(ui.dialogsShown.back(), QStringLiteral("frmTrovaImmobili"));
  EXPECT_EQ(Get(card, "txtUfficioTer"), QStringLiteral("Torino 1"));
  EXPECT_EQ(Get(card, "txtCognomeLoc01"), QStringLiteral("Rossi"));
  EXPECT_EQ(Get(card, "txtCodContratto"), QStringLiteral("TRT24T000123000AB"));
  EXPECT_EQ(Get(card, "txtImmobile"), QStringLiteral("Trilocale in via Po 3"));
  EXPECT_EQ(Get(card, "txtCausale01"), QStringLiteral("Canone mensile"));
  EXPECT_EQ(Get(card, "txtImporto01"), QStringLiteral("650,00"));
  // Fields the property has no value for, such as the note, keep what was typed.
  EXPECT_EQ(Get(card, "txtNote"), QStringLiteral("mia nota"));
  // Importing keeps the number Nuovo proposed and leaves the card unsaved, with no position.
  EXPECT_EQ(Get(card, "txtNumRic"), QStringLiteral("1"));
  EXPECT_EQ(card.lblPosizione->text(), QString());
  // The total is recomputed: 650,00 + 50,00 = 700,00, with words SETTECENTO and cents 00.
  EXPECT_EQ(Get(card, "txtTotRicevuta"), QStringLiteral("700,00"));
  EXPECT_EQ(Get(card, "txtImpLettere"), QStringLiteral("SETTECENTO"));
  EXPECT_EQ(Get(card, "txtCents"), QStringLiteral("00"));
}

TEST_F(ReceiptCard, ShowAndClearLeaveTheYearAndStateLabels) {
  auto& card = Open();
  // Given values beforehand so the checks after ClearReceiptForm show that these labels survive
  // it.
  card.txtTotImporti->setText(QStringLiteral("700,00"));
  card.lblInizio->setText(QStringLiteral("120"));
  Record r(ReceiptRecord());
  r.setText("NumRic", QStringLiteral("55"));
  r.setText("TotRicevuta", QStringLiteral("709,75"));
  r.setText("Bollo", QStringLiteral("Bollo assolto in modo virtuale"));
  // "N" is neither stored form of the flag, so the box set just before must be unticked.
  r.setText("Saldata", QStringLiteral("N"));  // neither Sì nor No
  card.chkSaldata->setChecked(true);
  // The second argument becomes the position label.
  ShowReceiptRecord(r, 9);
  EXPECT_EQ(Get(card, "txtNumRic"), QStringLiteral("55"));
  EXPECT_EQ(Get(card, "txtTotRicevuta"), QStringLiteral("709,75"));
  EXPECT_EQ(Get(card, "txtBollo"), QStringLiteral("Bollo assolto in modo virtuale"));
  EXPECT_FALSE(card.chkSaldata->isChecked());
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("9"));
  ClearReceiptForm();
  EXPECT_EQ(Get(card, "txtNumRic"), QString());
  // Clearing resets the total to 0,00 rather than emptying it, and empties the position.
  EXPECT_EQ(Get(card, "txtTotRicevuta"), QStringLiteral("0,00"));
  EXPECT_EQ(card.lblPosizione->text(), QString());
  EXPECT_EQ(card.txtTotImporti->text(), QStringLiteral("700,00"));
  EXPECT_EQ(card.lblInizio->text(), QStringLiteral("120"));
  EXPECT_EQ(card.lblAnno->text(), QStringLiteral("2026"));
  EXPECT_EQ(card.lblFile->text(), YearFilePath(ReceiptsSection(), QStringLiteral("2026")));
}

TEST_F(ReceiptCard, AYearFileOutsideTheProgramFolderIsNeverOpened) {
  auto& card = Open();
  // A path leaving the folder, a year with a letter in it, and an empty path. Ultimo reports
  // kArchiveFailure for each one.
  for (const QString& path : {folder.file(QStringLiteral("../x.ric")), ProgramFolder() + QStringLiteral("20a6.ric"),
                              QString()}) {
    card.lblFile->setText(path);
    ui.clear();
    card.command(QStringLiteral("Ultimo"))->click();
    EXPECT_EQ(ui.last().text, msg::kArchiveFailure) << path.toStdString();
  }
  // Nothing at all is created in the program folder, not even an empty year file.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// Pictures of the card for a look, on screens of 1024x600 and 1366x768: set
// DOMAREL_SHOTS to a folder to write them.
TEST_F(ReceiptCard, Pictures) {
  // Skipped unless DOMAREL_SHOTS names a folder, which is created if missing.
  const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
  if (dir.isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  QDir().mkpath(dir);
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  Fill(card);
  Set(card, "txtUfficioTer", QStringLiteral("Torino 1"));
  Set(card, "txtDataStipula", QStringLiteral("01/01/2024"));
  Set(card, "txtDataReg", QStringLiteral("15/01/2024"));
  Set(card, "txtCodContratto", QStringLiteral("TRT24T000123000AB"));
  Set(card, "txtDurataCon", QStringLiteral("4+4 anni"));
  Set(card, "txtNomeLoc01", QStringLiteral("Mario"));
  Set(card, "txtCodFiscLoc01", QStringLiteral("RSSMRA70A01L219X"));
  Set(card, "txtNomeCon01", QStringLiteral("Niccol\u00f2"));
  Set(card, "txtCodFiscCon01", QStringLiteral("BNCNCC80B02L219Y"));
  Set(card, "txtImmobile", QStringLiteral("Trilocale in via Po 3, secondo piano, con cantina"));
  Set(card, "txtCausale01", QStringLiteral("Canone mensile di marzo 2026"));
  // The widest negative amount the field takes, to see it fit on screen.
  Set(card, "txtImporto01", QStringLiteral("-999999,99"));
  Set(card, "txtPercIstat", QStringLiteral("1,50"));
  Set(card, "txtIstat", QStringLiteral("9,75"));
  Set(card, "txtCausale05", QStringLiteral("Spese condominiali"));
  Set(card, "txtImporto05", QStringLiteral("50,00"));
  card.chkSaldata->setChecked(true);
  card.command(QStringLiteral("Salva"))->click();
  ASSERT_EQ(ui.last().text, msg::kRecordAppended);
  // Focus is left on an amount so the picture shows the editing state.
  Edit(card, "txtImporto05")->setFocus();
  for (const QSize screen : {QSize(1024, 600), QSize(1366, 768)}) {
    // showNormal before resize, then processEvents so the layout settles before the grab. Each
    // size is saved as ricevute-WxH.png.
    card.showNormal();
    card.resize(screen);
    QApplication::processEvents();
    card.grab().save(QStringLiteral("%1/ricevute-%2x%3.png").arg(dir).arg(screen.width()).arg(screen.height()));
  }
}

}  // namespace
