// The payment card driven as a user drives it, over a year file in a fresh
// program folder, in each of its configurations (receipts, notices); what it
// writes is read back byte by byte.
#include "receipts/tests/PaymentCardTest.h"
#include "common/ArchiveFile.h"
#include "common/IniFile.h"
#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/testing/Files.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>

using namespace domarel;
using domarel::testing::ReadAll;
using domarel::testing::WriteAll;

namespace domarel::testing {
namespace {

// Today's date in the dd/MM/yyyy form that Nuovo writes into txtData, computed once for the whole
// run.
const QString kToday = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

// Each case is a setting and a number of filed documents, with the number Nuovo proposes. Traced:
// "120" + 3 gives 123, "0" + 2 gives 2, and "abc" or blank values as 1, so 1 + 2 gives 3.
TEST_P(PaymentCardTest, NuovoNumbersFromTheStartPlusTheDocumentsOfTheYear) {
  const struct {
    const char* start;  // nullptr: no settings file
    int documents;
    const char* proposed;
  } cases[] = {
      {nullptr, 0, "1"}, {nullptr, 3, "4"}, {"100", 0, "100"}, {"120", 3, "123"},
      {"  ", 2, "3"},    {"0", 2, "2"},     {"abc", 2, "3"},   {"12,5", 0, "1"},
  };
  for (const auto& c : cases) {
    // Both files are removed so that each case starts from a folder without a year file or a
    // setting.
    QFile::remove(YearFile());
    QFile::remove(folder.file(QStringLiteral("Domarel.ini")));
    if (c.start)
      IniWriteString(QStringLiteral("Domarel.ini"), QString::fromLatin1(K().settingsSection), QStringLiteral("Inizio"),
                     QString::fromLatin1(c.start));
    if (c.documents) Documents(c.documents);
    auto& card = Open();
    // A note is set before Nuovo so that the test can show Nuovo clears it.
    Set(card, "txtNote", QStringLiteral("di prima"));
    // Boxes are cleared so that only the boxes raised by Nuovo are counted.
    ui.clear();
    card.command(QStringLiteral("Nuovo"))->click();
    const std::string where = std::string(c.start ? c.start : "(none)") + " + " + std::to_string(c.documents);
    EXPECT_TRUE(ui.boxes.empty()) << where;
    EXPECT_EQ(Get(card, Number()), QString::fromLatin1(c.proposed)) << where;
    EXPECT_EQ(Get(card, "txtData"), kToday);
    EXPECT_EQ(Get(card, "txtNote"), QString());
    EXPECT_EQ(Get(card, Total()), QStringLiteral("0,00"));
    EXPECT_EQ(Get(card, "txtBollo"),
              QStringLiteral("Documento soggetto a imposta di bollo in base alle normative vigenti."));
    EXPECT_EQ(card.lblPosizione->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), card.field(QStringLiteral("txtUfficioTer")));
    EXPECT_TRUE(QFile::exists(YearFile()));  // a year without a file gets an empty one
    // The card is closed so that the next case opens it again over the new files.
    card.close();
  }
}

TEST_P(PaymentCardTest, SalvaChecksInOrderThenAppendsAndOverwrites) {
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  const char* const kBadDate =
      "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda \u00e8 necessario indicare una "
      "data valida nel formato gg/mm/anno.";
  // The steps run in order and each one keeps what the earlier ones set. The first message is the
  // landlord's surname even though the number is blank, so the surname is checked first.
  const struct {
    const char* field;
    const char* value;  // set before Salva
    const char* message;
    const char* focus;
  } steps[] = {
      {Number(), "", "Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del Locatore.",
       "txtCognomeLoc01"},
      {"txtCognomeLoc01", "Rossi",
       "Attenzione: per salvare la scheda \u00e8 necessario indicare il cognome del Conduttore.", "txtCognomeCon01"},
      {"txtCognomeCon01", "Bianchi", K().missingNumber, Number()},
      {"txtData", " ", nullptr, nullptr},
      {Number(), "12/A", K().missingDate, "txtData"},
      {"txtData", "31/02/2024", kBadDate, "txtData"},
      {"txtData", "1/2/2024", kBadDate, "txtData"},
  };
  // A step without a message only prepares a field. Here the date is blanked, so that the next
  // step reports the missing date.
  for (const auto& s : steps) {
    Set(card, s.field, QString::fromUtf8(s.value));
    if (!s.message) continue;
    ui.clear();
    card.command(QStringLiteral("Salva"))->click();
    ASSERT_EQ(ui.boxes.size(), 1u) << s.field;
    EXPECT_EQ(ui.last().kind, BoxKind::Warning);
    EXPECT_EQ(ui.last().text, QString::fromUtf8(s.message));
    EXPECT_EQ(QApplication::focusWidget(), Edit(card, s.focus)) << s.focus;
    // No refused save writes a byte.
    EXPECT_EQ(ReadAll(YearFile()).size(), 0);
  }
  // A valid date lets the first save append a record at position 1.
  Set(card, "txtData", QStringLiteral("01/02/2024"));
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Information);
  EXPECT_EQ(ui.last().text, msg::kRecordAppended);
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("1"));
  Set(card, "txtNote", QStringLiteral("seconda volta"));
  // A second Salva on the same document overwrites it in place, so the file still holds one
  // record.
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().text, msg::kRecordOverwritten);
  const QByteArray bytes = ReadAll(YearFile());
  ASSERT_EQ(bytes.size(), Layout().recordSize());
  // Text fields are stored as a length byte followed by the text: 0x0d is 13, the length of
  // "seconda volta".
  EXPECT_EQ(bytes.mid(At("Note"), 14), QByteArray("\x0d" "seconda volta"));
  // Nuovo after the save proposes the next number; a second save appends.
  card.command(QStringLiteral("Nuovo"))->click();
  // With one document filed and no setting, Nuovo proposes 1 + 1 = 2.
  EXPECT_EQ(Get(card, Number()), QStringLiteral("2"));
  Fill(card);
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().text, msg::kRecordAppended);
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  EXPECT_EQ(ReadAll(YearFile()).size(), 2 * Layout().recordSize());
}

TEST_P(PaymentCardTest, SavedRecordIsByteExactToTheLayout) {
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  const struct {
    const char* field;
    const char* text;  // Windows-1252 bytes as stored
  } fields[] = {
      {K().numberField, "7"},
      {"Data", "05/03/2026"},
      {"UfficioTer", "Torino 1"},
      {"DataStipula", "01/01/2024"},
      {"DataReg", "15/01/2024"},
      {"CodContratto", "TRT24T000123000AB"},
      {"DurataCon", "4+4 anni"},
      {"CognomeLoc01", "Rossi"},
      {"NomeLoc01", "Mario"},
      {"CodFiscLoc01", "RSSMRA70A01L219X"},
      {"CognomeCon01", "Bianchi"},
      {"NomeCon01", "Niccol\xF2"},
      {"CodFiscCon01", "BNCNCC80B02L219Y"},
      {"Immobile", "Trilocale in via Po 3"},
      {"Note", "Pagato con bonifico"},
      {"Causale01", "Canone mensile"},
      {"Importo01", "650,00"},
      {"PercIstat", "1,50"},
      {"Causale02", "Spese condominiali"},
      {"Importo02", "50,5"},
      {"Causale08", "Conguaglio"},
      {"Importo08", "-6,50"},
  };
  // Every field listed here has a control named "txt" followed by the field name.
  const auto control = [](const char* field) { return QStringLiteral("txt") + QString::fromLatin1(field); };
  for (const auto& f : fields) card.setFieldText(control(f.field), QString::fromLatin1(f.text));
  // The ISTAT amount is 650 × 1,50 / 100 = 9,75.
  card.cmdIstat->click();
  EXPECT_EQ(Get(card, "txtIstat"), QStringLiteral("9,75"));
  card.chkSaldata->setChecked(true);
  // Amount 2 is still being edited: Salva leaves it and completes it before
  // reading it.
  Edit(card, "txtImporto02")->setFocus();
  card.command(QStringLiteral("Salva"))->click();
  ASSERT_EQ(ui.last().text, msg::kRecordAppended);
  EXPECT_EQ(Get(card, "txtImporto02"), QStringLiteral("50,50"));
  EXPECT_NE(QApplication::focusWidget(), Edit(card, "txtImporto02"));

  const int size = Layout().recordSize();
  // The expected record is zero-filled, and each field is a length byte followed by its bytes at
  // the offset the layout gives.
  QByteArray expected(size, '\0');
  const auto put = [&](const char* field, const QByteArray& text) {
    const int offset = At(field);
    expected[offset] = static_cast<char>(text.size());
    expected.replace(offset + 1, text.size(), text);
  };
  for (const auto& f : fields) put(f.field, QByteArray(f.text));
  put("Importo02", "50,50");
  put("Istat", "9,75");
  // Total: 650 + 9,75 + 50,50 - 6,50 = 703,75. The words are for 703 and the cents are "75".
  put("ImpLettere", "SETTECENTOTRE");
  put("Cents", "75");
  put(K().totalField, "703,75");
  put("Bollo", "Documento soggetto a imposta di bollo in base alle normative vigenti.");
  put("Saldata", "S\xEC");
  const QByteArray bytes = ReadAll(YearFile());
  ASSERT_EQ(bytes.size(), size);
  // Bytes are compared one at a time so that a failure names the first offset that differs.
  for (int i = 0; i < size; ++i) ASSERT_EQ(bytes[i], expected[i]) << "byte " << i;
  // The amounts without ISTAT: 650 + 50,50 - 6,50 = 694,00.
  EXPECT_EQ(card.txtTotImporti->text(), QStringLiteral("694,00"));

  // Browsing shows it back; a damaged paid flag unticks the box.
  QByteArray damaged = bytes;
  // The paid field is overwritten with length 2 and "Xx", a value that is neither Sì nor No.
  damaged.replace(At("Saldata"), 3, QByteArray("\x02Xx", 3));
  // The file now holds the good record first and the damaged one second.
  WriteAll(YearFile(), bytes + damaged);
  card.command(QStringLiteral("Primo"))->click();
  EXPECT_TRUE(card.chkSaldata->isChecked());
  EXPECT_EQ(Get(card, "txtNomeCon01"), QStringLiteral("Niccol\u00f2"));
  EXPECT_EQ(Get(card, Total()), QStringLiteral("703,75"));
  card.command(QStringLiteral("Avanti"))->click();
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("2"));
  // The damaged flag shows unticked, with no error.
  EXPECT_FALSE(card.chkSaldata->isChecked());
}

// Two maximal amounts give a total that is computed and shown but does not fit its stored field,
// so Salva warns instead of writing a cut value.
TEST_P(PaymentCardTest, ATotalOrAmountThatDoesNotFitIsRefusedNeverStoredCut) {
  auto& card = OpenNewFilled();
  Set(card, "txtImporto01", QStringLiteral("9999999,99"));
  Set(card, "txtImporto02", QStringLiteral("9999999,99"));
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  EXPECT_TRUE(ui.last().text.startsWith(QString::fromUtf8(K().totalTooLong))) << ui.last().text.toStdString();
  // 9999999,99 × 2 = 19999999,98, and the words are for 19999999 euros.
  EXPECT_EQ(Get(card, Total()), QStringLiteral("19999999,98"));
  EXPECT_EQ(Get(card, "txtImpLettere"), QStringLiteral("DICIANNOVEMILIONINOVECENTONOVANTANOVEMILANOVECENTONOVANTANOVE"));
  EXPECT_EQ(ReadAll(YearFile()).size(), 0);
  // An amount that grows past its field when completed is refused too.
  Set(card, "txtImporto02", QString());
  Set(card, "txtImporto01", QString());
  // Completion adds a leading zero, giving "0,123456789", and the test expects Salva to refuse
  // that as too long.
  Type(card, "txtImporto01", QStringLiteral(",123456789"));
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Attenzione: l'importo indicato \u00e8 troppo lungo")));
  EXPECT_EQ(ReadAll(YearFile()).size(), 0);
}

// 9999999999 × 82538730 / 100 is beyond what an amount holds. The test expects a warning and an
// emptied ISTAT field, not a leftover or wrapped value.
TEST_P(PaymentCardTest, AnIstatAmountNoAmountCanHoldIsReportedNeverShownAsAnother) {
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  Type(card, "txtImporto01", QStringLiteral("9999999999"));
  Type(card, "txtPercIstat", QStringLiteral("82538730"));
  // A previous ISTAT amount is set first so that the test shows it is emptied, not left in place.
  Set(card, "txtIstat", QStringLiteral("9,75"));
  ui.clear();
  card.cmdIstat->click();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.last().kind, BoxKind::Warning);
  EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Attenzione: l'importo indicato \u00e8 troppo lungo")))
      << ui.last().text.toStdString();
  EXPECT_EQ(Get(card, "txtIstat"), QString());
  // A result the amount holds is shown, even one too long to be stored.
  Set(card, "txtPercIstat", QStringLiteral("999999,99"));
  ui.clear();
  card.cmdIstat->click();
  EXPECT_TRUE(ui.boxes.empty());
  // 9999999999 × 999999,99 / 100 = 99999998990000,0001, which rounds to ",00". It is shown
  // although no stored field could take it.
  EXPECT_EQ(Get(card, "txtIstat"), QStringLiteral("99999998990000,00"));
}

TEST_P(PaymentCardTest, AmountFieldsTakeDigitsCommaAndMinusResetTheTotalAndCompleteOnLeaving) {
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  Set(card, "txtImporto01", QStringLiteral("650"));
  card.cmdCalcola->click();
  EXPECT_EQ(Get(card, Total()), QStringLiteral("650,00"));
  EXPECT_EQ(Get(card, "txtImpLettere"), QStringLiteral("SEICENTOCINQUANTA"));
  Set(card, "txtIstat", QStringLiteral("9,75"));
  // Letters are dropped as they are typed, and any typing in the percentage empties the total, the
  // words, the cents and the ISTAT amount.
  Type(card, "txtPercIstat", QStringLiteral("1a,5-x"));
  EXPECT_EQ(Edit(card, "txtPercIstat")->text(), QStringLiteral("1,5-"));
  EXPECT_EQ(Get(card, Total()), QStringLiteral("0,00"));  // no stale total while typing
  EXPECT_EQ(Get(card, "txtImpLettere"), QString());
  EXPECT_EQ(Get(card, "txtCents"), QString());
  EXPECT_EQ(Get(card, "txtIstat"), QString());  // the percentage empties the ISTAT amount
  // Backspace removes the minus, leaving "1,5". Enter then completes it to "1,50" and moves on.
  domarel::testing::KeyToFocus(Qt::Key_Backspace);
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Edit(card, "txtIstat"));
  EXPECT_EQ(Get(card, "txtPercIstat"), QStringLiteral("1,50"));  // completed on leaving
  // A minus alone completes to "0,00", as CompleteAmountText does.
  Type(card, "txtImporto03", QStringLiteral("-"));
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(Get(card, "txtImporto03"), QStringLiteral("0,00"));
  EXPECT_EQ(QApplication::focusWidget(), Edit(card, "txtCausale04"));
  Type(card, "txtImporto08", QStringLiteral("5"));
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), card.field(QStringLiteral("txtBollo")));
  domarel::testing::KeyToFocus(Qt::Key_Return);
  // Enter from the stamp duty text goes back to the number field, the start of the chain.
  EXPECT_EQ(QApplication::focusWidget(), Edit(card, Number()));  // the chain wraps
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
  // 315 × 1,50 / 100 = 4,725, rounded half away from zero to 4,73.
  EXPECT_EQ(Get(card, "txtIstat"), QStringLiteral("4,73"));
}

// Keys that leave an amount's text as it was type nothing, so they change
// nothing: pressed in every amount field of a stored document (Tab and
// Shift+Tab, the arrows, Home, End, F4, Escape, Alt+Up, Control+C, a refused
// letter) they keep its ISTAT amount, total, words and cents on screen, and so
// does Enter walking the whole card round its chain; Salva then writes it back
// byte for byte. A key that types (a paste, Backspace) still empties them
// at once.
TEST_P(PaymentCardTest, KeysThatTypeNothingInTheAmountsOfAStoredDocumentChangeNothing) {
  auto& card = OpenNewFilled();
  Set(card, "txtImporto01", QStringLiteral("810,00"));
  Set(card, "txtPercIstat", QStringLiteral("5,40"));
  card.cmdIstat->click();
  Set(card, "txtImporto02", QStringLiteral("78,00"));
  card.command(QStringLiteral("Salva"))->click();
  ASSERT_EQ(ui.last().text, msg::kRecordAppended);
  // 810 × 5,40 / 100 = 43,74.
  ASSERT_EQ(Get(card, "txtIstat"), QStringLiteral("43,74"));
  // 810 + 43,74 + 78 = 931,74, the figure whose words and cents the lambda below checks.
  ASSERT_EQ(Get(card, Total()), QStringLiteral("931,74"));
  const QByteArray stored = ReadAll(YearFile());
  const auto unchanged = [&](const std::string& where) {
    EXPECT_EQ(Get(card, "txtIstat"), QStringLiteral("43,74")) << where;
    EXPECT_EQ(Get(card, Total()), QStringLiteral("931,74")) << where;
    EXPECT_EQ(Get(card, "txtImpLettere"), QStringLiteral("NOVECENTOTRENTUNO")) << where;
    EXPECT_EQ(Get(card, "txtCents"), QStringLiteral("74")) << where;
  };

  // Primo reloads the stored document so that every field starts from what was filed.
  card.command(QStringLiteral("Primo"))->click();
  // Every amount field is tried with every key, and after each key all four derived values must
  // still be on screen.
  for (const char* name : PaymentCard::AmountFields())
    for (const NamedKey& key : kKeysThatTypeNothing) {
      const std::string where = std::string(name) + " " + key.name;
      FocusInView(Edit(card, name));
      const QString text = Get(card, name);
      NamedKeyToFocus(key);
      // Keys such as Escape must not close the card.
      ASSERT_TRUE(card.isVisible()) << where;
      EXPECT_EQ(Get(card, name), text) << where;
      unchanged(where);
    }
  FocusInView(Edit(card, Number()));
  const QStringList walked = EnterWalk(200);
  ASSERT_TRUE(walked.contains(QStringLiteral("txtPercIstat")) && walked.contains(QStringLiteral("txtImporto08")))
      << walked.join(u' ').toStdString();
  unchanged("Enter round the card");
  card.command(QStringLiteral("Salva"))->click();
  EXPECT_EQ(ui.last().text, msg::kRecordOverwritten);
  // The rewritten record must match the stored bytes exactly.
  EXPECT_TRUE(ReadAll(YearFile()) == stored) << "the record changed";

  // A paste by key types: the total goes.
  QGuiApplication::clipboard()->setText(QStringLiteral("5"));
  FocusInView(Edit(card, "txtImporto03"));
  KeyToFocus(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Get(card, "txtImporto03"), QStringLiteral("5"));
  EXPECT_EQ(Get(card, Total()), QStringLiteral("0,00"));
  EXPECT_EQ(Get(card, "txtImpLettere"), QString());
  // A paste into an amount line clears the total but not the ISTAT amount. Only the percentage or
  // the rent clears that.
  EXPECT_EQ(Get(card, "txtIstat"), QStringLiteral("43,74"));
  // Backspace in the percentage types: the ISTAT amount goes too.
  FocusInView(Edit(card, "txtPercIstat"));
  // The cursor is put at the end without a selection, so Backspace removes only the last "0".
  Edit(card, "txtPercIstat")->end(false);
  KeyToFocus(Qt::Key_Backspace);
  EXPECT_EQ(Get(card, "txtPercIstat"), QStringLiteral("5,4"));
  EXPECT_EQ(Get(card, "txtIstat"), QString());
}

TEST_P(PaymentCardTest, ImportFromAPropertyThenTheTotalFollows) {
  Property(QStringLiteral("650"));
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  Set(card, "txtImporto02", QStringLiteral("50,00"));
  Set(card, "txtNote", QStringLiteral("mia nota"));
  ImportFirstProperty(card);
  EXPECT_EQ(Get(card, "txtUfficioTer"), QStringLiteral("Torino 1"));
  EXPECT_EQ(Get(card, "txtCognomeLoc01"), QStringLiteral("Rossi"));
  EXPECT_EQ(Get(card, "txtCodContratto"), QStringLiteral("TRT24T000123000AB"));
  EXPECT_EQ(Get(card, "txtImmobile"), QStringLiteral("Trilocale in via Po 3"));
  EXPECT_EQ(Get(card, "txtCausale01"), QStringLiteral("Canone mensile"));
  EXPECT_EQ(Get(card, "txtImporto01"), QStringLiteral("650,00"));
  EXPECT_EQ(Get(card, "txtNote"), QStringLiteral("mia nota"));
  // No document is filed, so the number proposed by Nuovo stays 1. The position stays empty
  // because nothing is saved yet.
  EXPECT_EQ(Get(card, Number()), QStringLiteral("1"));
  EXPECT_EQ(Get(card, "txtData"), kToday);
  EXPECT_EQ(card.lblPosizione->text(), QString());
  // The total follows the import: 650 + 50 = 700.
  EXPECT_EQ(Get(card, Total()), QStringLiteral("700,00"));
  EXPECT_EQ(Get(card, "txtImpLettere"), QStringLiteral("SETTECENTO"));
  EXPECT_EQ(Get(card, "txtCents"), QStringLiteral("00"));
}

TEST_P(PaymentCardTest, ShowAndClearLeaveTheYearAndStateLabels) {
  auto& card = Open();
  card.txtTotImporti->setText(QStringLiteral("700,00"));
  card.lblInizio->setText(QStringLiteral("120"));
  Record r(Layout());
  r.setText(K().numberField, QStringLiteral("55"));
  r.setText(K().totalField, QStringLiteral("709,75"));
  r.setText("Bollo", QStringLiteral("Bollo assolto in modo virtuale"));
  // "N" is neither of the two stored texts, so it unticks the box even though the box was ticked
  // just before.
  r.setText("Saldata", QStringLiteral("N"));  // neither Sì nor No
  card.chkSaldata->setChecked(true);
  // The record is shown as if at position 9, and that number goes straight into the position
  // label.
  K().show(r, 9);
  EXPECT_EQ(Get(card, Number()), QStringLiteral("55"));
  EXPECT_EQ(Get(card, Total()), QStringLiteral("709,75"));
  EXPECT_EQ(Get(card, "txtBollo"), QStringLiteral("Bollo assolto in modo virtuale"));
  EXPECT_FALSE(card.chkSaldata->isChecked());
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("9"));
  K().clear();
  EXPECT_EQ(Get(card, Number()), QString());
  EXPECT_EQ(Get(card, Total()), QStringLiteral("0,00"));
  EXPECT_EQ(card.lblPosizione->text(), QString());
  // Clear resets the document fields only. The totals label, the start label, the year and the
  // file stay as they were.
  EXPECT_EQ(card.txtTotImporti->text(), QStringLiteral("700,00"));
  EXPECT_EQ(card.lblInizio->text(), QStringLiteral("120"));
  EXPECT_EQ(card.lblAnno->text(), QStringLiteral("2026"));
  EXPECT_EQ(card.lblFile->text(), YearFile());
}

TEST_P(PaymentCardTest, AYearFileOutsideTheProgramFolderIsNeverOpened) {
  auto& card = Open();
  const QString extension = QString::fromLatin1(K().extension);
  // Four refused paths: one outside the folder, a year with a letter, an empty path, and the same
  // year with the other section's extension.
  for (const QString& path : {folder.file(QStringLiteral("../x") + extension),
                              ProgramFolder() + QStringLiteral("20a6") + extension, QString(),
                              // another section's year file is not this card's
                              ProgramFolder() + QStringLiteral("2026") + QString::fromLatin1(extension == u".ric" ? ".avv" : ".ric")}) {
    card.lblFile->setText(path);
    ui.clear();
    card.command(QStringLiteral("Ultimo"))->click();
    EXPECT_EQ(ui.last().text, msg::kArchiveFailure) << path.toStdString();
  }
  // No refused path creates a file, not even the missing year file.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// Pictures of the card for a look, on screens of 1024x600 and 1366x768: set
// DOMAREL_SHOTS to a folder to write them.
TEST_P(PaymentCardTest, Pictures) {
  if (qEnvironmentVariable("DOMAREL_SHOTS").isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  auto& card = OpenNewFilled();
  Set(card, "txtUfficioTer", QStringLiteral("Torino 1"));
  Set(card, "txtDataStipula", QStringLiteral("01/01/2024"));
  Set(card, "txtDataReg", QStringLiteral("15/01/2024"));
  Set(card, "txtCodContratto", QStringLiteral("TRT24T000123000AB"));
  Set(card, "txtDurataCon", QStringLiteral("4+4 anni"));
  // Only a configuration that has a due date control gets one filled. For the others the control
  // name is null.
  if (const char* due = K().config().dueControl) Set(card, due, QStringLiteral("05/04/2026"));
  Set(card, "txtNomeLoc01", QStringLiteral("Mario"));
  Set(card, "txtCodFiscLoc01", QStringLiteral("RSSMRA70A01L219X"));
  Set(card, "txtNomeCon01", QStringLiteral("Niccol\u00f2"));
  Set(card, "txtCodFiscCon01", QStringLiteral("BNCNCC80B02L219Y"));
  Set(card, "txtImmobile", QStringLiteral("Trilocale in via Po 3, secondo piano, con cantina"));
  Set(card, "txtCausale01", QStringLiteral("Canone mensile di marzo 2026"));
  Set(card, "txtImporto01", QStringLiteral("-999999,99"));
  Set(card, "txtPercIstat", QStringLiteral("1,50"));
  Set(card, "txtIstat", QStringLiteral("9,75"));
  Set(card, "txtCausale05", QStringLiteral("Spese condominiali"));
  Set(card, "txtImporto05", QStringLiteral("50,00"));
  card.chkSaldata->setChecked(true);
  card.command(QStringLiteral("Salva"))->click();
  ASSERT_EQ(ui.last().text, msg::kRecordAppended);
  // The focus is put on an amount field before the picture is taken.
  Edit(card, "txtImporto05")->setFocus();
  Shot(card, QString::fromLatin1(K().picture), true);
}

}  // namespace
}  // namespace domarel::testing
