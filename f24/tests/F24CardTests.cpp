// The F24 card driven as a user does: amount keys and completion, Calcola,
// the save checks in order, the record bytes, the property import, the
// tax-code table and the search.
#include "common/Clock.h"
#include "f24/tests/F24Test.h"

#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/RecordLayouts.h"
#include "common/testing/Files.h"
#include "common/testing/Keys.h"
#include "f24/F24Data.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QFile>

#include <iterator>
#include <vector>

using namespace domarel;
using namespace domarel::f24;

namespace {

class F24Card : public domarel::testing::F24Test {};

// Opens, reads and closes the file in one call; the result of open() is not checked, and an
// unopened QFile reads as an empty array, so a missing file compares unequal to a stored record
// rather than stopping the test.
QByteArray ReadFileBytes(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

}  // namespace

// Traces one amount through its keys: "2a.-,675" is typed as "2,675". Left puts the cursor before
// the 5, so Backspace removes the 7 and leaves "2,65". Leaving the field rounds "2,675" to "2,68".
// Only keys that change an amount's text empty the balance.
TEST_F(F24Card, AmountKeysEmptyTheBalanceAndLeavingCompletesTheAmount) {
  auto& card = OpenF24();
  card.setFieldText(QStringLiteral("txtTotale"), QStringLiteral("99,00"));
  // Enter in an amount must not touch the balance; it only moves focus down the Enter chain, here
  // to the second row's type.
  Key(card, QStringLiteral("txtImporto01"), Qt::Key_Return);  // Enter only moves on
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("99,00"));
  EXPECT_EQ(card.focusWidget(), card.field(QStringLiteral("txtTipo02")));
  Type(card, QStringLiteral("txtImporto01"), QStringLiteral("2a.-,675"));
  EXPECT_EQ(Text(card, QStringLiteral("txtImporto01")), QStringLiteral("2,675"));  // letters, dot and minus refused
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QString());
  card.setFieldText(QStringLiteral("txtTotale"), QStringLiteral("99,00"));
  Key(card, QStringLiteral("txtImporto01"), Qt::Key_Left);  // an arrow types nothing
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("99,00"));
  Key(card, QStringLiteral("txtImporto01"), Qt::Key_Backspace);  // Backspace does
  EXPECT_EQ(Text(card, QStringLiteral("txtImporto01")), QStringLiteral("2,65"));
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QString());
  Edit(card, QStringLiteral("txtImporto01"))->setText(QStringLiteral("2,675"));
  // Typing in the balance itself leaves the amounts alone, and the focus change completes
  // txtImporto01 before the balance is checked.
  Type(card, QStringLiteral("txtTotale"), QStringLiteral("5x"));  // typing in the balance empties nothing
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("5"));
  EXPECT_EQ(Text(card, QStringLiteral("txtImporto01")), QStringLiteral("2,68"));  // left, completed exactly
  Key(card, QStringLiteral("txtTotale"), Qt::Key_Return);
  EXPECT_EQ(card.focusWidget(), card.field(QStringLiteral("txtDelegato")));
  // Enter leaves the balance, so "5" is completed to two decimals, and the chain wraps to the
  // first field of the card.
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("5,00"));

  struct Case {
    const char* a;
    const char* b;
    const char* total;
  };
  // Each case is one Calcola press. Empty amounts sum to "0,00". "150,5" counts as 150.50. An
  // amount with two commas, "1,2,3", makes the whole balance "0,00" rather than just 7.
  for (const Case& c : {Case{"", "", "0,00"}, Case{"100,50", "49,50", "150,00"}, Case{"150,5", "", "150,50"},
                        Case{"1,2,3", "7", "0,00"}}) {
    card.setFieldText(QStringLiteral("txtImporto01"), QString::fromLatin1(c.a));
    card.setFieldText(QStringLiteral("txtImporto02"), QString::fromLatin1(c.b));
    card.cmdCalcola->clicked();
    EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QString::fromLatin1(c.total)) << c.a << " + " << c.b;
    // Calcola writes only the balance and never completes or rewrites the amounts it reads.
    EXPECT_EQ(Text(card, QStringLiteral("txtImporto01")), QString::fromLatin1(c.a));  // amounts unchanged
  }
}

// Keys that leave an amount's text as it was type nothing: pressed in a
// stored form's amounts (Tab and Shift+Tab, Enter, the arrows, Home, End, F4,
// Escape, Alt+Up, Control+C, a refused letter) they leave its final balance on
// screen, and Salva writes the form back as it was.
TEST_F(F24Card, KeysThatTypeNothingInTheAmountsOfAStoredFormChangeNothing) {
  using domarel::testing::NamedKey;
  auto& card = OpenF24();
  card.cmdNuovoClick();
  Fill(card, QStringLiteral("Rossi"), QStringLiteral("100,50"));
  card.setFieldText(QStringLiteral("txtImporto02"), QStringLiteral("49,50"));
  card.command(QStringLiteral("Salva"))->clicked();
  ASSERT_EQ(ui.last().text, msg::kRecordAppended);
  const QString path = folder.file(QStringLiteral("F24_ELIDE.pro"));
  // The record bytes are taken right after the append, so the final comparison checks the whole
  // file, not just one field.
  const QByteArray stored = ReadFileBytes(path);
  card.cmdPrimoClick();
  ASSERT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("150,00"));
  // The shared list of keys that type nothing is copied so that Enter can be added for this test
  // only.
  std::vector<NamedKey> keys(std::begin(domarel::testing::kKeysThatTypeNothing),
                             std::end(domarel::testing::kKeysThatTypeNothing));
  keys.push_back({Qt::Key_Return, Qt::NoModifier, "Enter"});
  for (const char* name : {"txtImporto01", "txtImporto02", "txtTotale"})
    for (const NamedKey& key : keys) {
      const std::string where = std::string(name) + " " + key.name;
      // Focus is put on the edit before every key because Tab, Enter and the arrows move it away.
      FocusInView(Edit(card, QString::fromLatin1(name)));
      const QString text = Text(card, QString::fromLatin1(name));
      domarel::testing::NamedKeyToFocus(key);
      // Escape and the other keys must not close the card; otherwise the text reads below would
      // come from a hidden widget.
      ASSERT_TRUE(card.isVisible()) << where;
      EXPECT_EQ(Text(card, QString::fromLatin1(name)), text) << where;
      EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("150,00")) << where;
    }
  card.command(QStringLiteral("Salva"))->clicked();
  EXPECT_EQ(ui.last().text, msg::kRecordOverwritten);
  // Saving with no real change must write exactly the stored bytes, which shows that no key
  // silently recomputed or reformatted an amount.
  EXPECT_TRUE(ReadFileBytes(path) == stored) << "the record changed";
}

// Calcola is a button on the keyboard's way: Tab comes to it from the date
// of payment and goes on to the balance, Space or Enter computes it. Enter in
// the date still moves to the balance, as the Enter chain has it.
TEST_F(F24Card, TabReachesCalcolaAndSpacePressesIt) {
  using domarel::testing::KeyToFocus;
  auto& card = OpenF24();
  EXPECT_EQ(card.cmdCalcola->text(), QStringLiteral("Calcola"));
  card.setFieldText(QStringLiteral("txtImporto01"), QStringLiteral("100,50"));
  card.setFieldText(QStringLiteral("txtImporto02"), QStringLiteral("49,5"));
  // Focus starts on the payment date so that a single Tab shows that Calcola comes right after it
  // in the tab order.
  FocusInView(card.field(QStringLiteral("txtData")));
  KeyToFocus(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), card.cmdCalcola);
  // Reaching the button by Tab computes nothing; only pressing it does.
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QString());
  KeyToFocus(Qt::Key_Space);
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("150,00"));
  EXPECT_EQ(QApplication::focusWidget(), card.cmdCalcola);
  // The balance is cleared so the check below proves that Enter on the focused button computes
  // again, rather than leaving the earlier result.
  card.setFieldText(QStringLiteral("txtTotale"), QString());
  KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("150,00"));
  KeyToFocus(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), card.field(QStringLiteral("txtTotale")));
  KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), card.cmdCalcola);
  KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
  // Shift+Tab from the balance goes back through Calcola to the date, but Enter in the date skips
  // the button and goes straight to the balance.
  EXPECT_EQ(QApplication::focusWidget(), card.field(QStringLiteral("txtData")));
  KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), card.field(QStringLiteral("txtTotale")));
}

TEST_F(F24Card, SaveChecksRunInOrderThenAppendAndOverwrite) {
  auto& card = OpenF24();
  struct Case {
    const char* surname;
    const char* date;
    const char* birth;
    const char* message;
    const char* focus;
  };
  // Each case fails the first check that the case before it passed, while later fields are also
  // invalid. Case one, for example, has an impossible birth date, yet only the surname warning
  // appears, which proves the checks stop at the first failure. The unpadded "5/3/1970" counts as
  // a birth date that does not exist.
  const Case cases[] = {
      {"", "", "31/02/2015", "cognome o la ragione sociale", "txtCognomeCont"},
      {"Rossi", " ", "31/02/2015", "indicare la data del versamento", "txtData"},
      {"Rossi", "31/02/2015", "", "la data di versamento indicata non esiste", "txtData"},
      {"Rossi", "16/01/2025", "5/3/1970", "la data di nascita indicata non esiste", "txtDataNasc"},
  };
  for (const Case& c : cases) {
    ui.clear();
    card.setFieldText(QStringLiteral("txtCognomeCont"), QString::fromLatin1(c.surname));
    card.setFieldText(QStringLiteral("txtData"), QString::fromLatin1(c.date));
    card.setFieldText(QStringLiteral("txtDataNasc"), QString::fromLatin1(c.birth));
    card.setFieldText(QStringLiteral("txtImporto01"), QStringLiteral("10"));
    card.command(QStringLiteral("Salva"))->clicked();
    // Exactly one box per failed save: a failed check must not go on to later checks or to a save
    // message.
    ASSERT_EQ(ui.boxes.size(), 1u) << c.message;
    EXPECT_EQ(ui.last().kind, BoxKind::Warning);
    EXPECT_TRUE(ui.last().text.contains(QString::fromLatin1(c.message))) << ui.last().text.toStdString();
    EXPECT_EQ(card.focusWidget(), card.field(QString::fromLatin1(c.focus))) << c.message;
    EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("10,00"));  // computed before the checks
    // A failed check must leave the archive missing or empty.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("F24_ELIDE.pro"))) && QFileInfo(folder.file(QStringLiteral("F24_ELIDE.pro"))).size() > 0);
  }

  // Five forms appended, then the third saved again; Nuovo dates them from the program's clock.
  const PinnedClock clock(QDateTime(QDate(2031, 3, 7), QTime(9, 30)));
  for (int n = 1; n <= 5; ++n) {
    card.cmdNuovoClick();
    EXPECT_EQ(Text(card, QStringLiteral("txtData")), QStringLiteral("07/03/2031"));
    Fill(card, QStringLiteral("Rossi %1").arg(n), QStringLiteral("%1").arg(n * 100));
    ui.clear();
    card.command(QStringLiteral("Salva"))->clicked();
    EXPECT_EQ(ui.last().text, msg::kRecordAppended);
    // After each append, the position label shows the new record's number, 1 to 5.
    EXPECT_EQ(card.lblPosizione->text(), QString::number(n));
  }
  const QString path = folder.file(QStringLiteral("F24_ELIDE.pro"));
  const QByteArray before = ReadFileBytes(path);
  // Five appended records of 535 bytes each give 2675 bytes.
  ASSERT_EQ(before.size(), 5 * 535);
  card.cmdPrimoClick();
  card.cmdAvantiClick();
  card.cmdAvantiClick();
  ASSERT_EQ(card.lblPosizione->text(), QStringLiteral("3"));
  EXPECT_EQ(Text(card, QStringLiteral("txtCognomeCont")), QStringLiteral("Rossi 3"));
  // A value set by code is loaded unformatted, "300", while the balance shown is completed to
  // "300,00".
  EXPECT_EQ(Text(card, QStringLiteral("txtImporto01")), QStringLiteral("300"));  // written by code: kept as it is
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("300,00"));
  // A non-ASCII name and a fifteen-digit amount stress the record's text encoding and field width.
  card.setFieldText(QStringLiteral("txtNomeCont"), QStringLiteral("Niccol\u00f2"));
  Edit(card, QStringLiteral("txtImporto01"))->selectAll();
  Type(card, QStringLiteral("txtImporto01"), QStringLiteral("999999999999999"));
  ui.clear();
  card.command(QStringLiteral("Salva"))->clicked();
  EXPECT_EQ(ui.last().text, msg::kRecordOverwritten);
  const QByteArray after = ReadFileBytes(path);
  // Overwriting record 3 must change only bytes 1070 to 1604, that is 2 × 535 up to 3 × 535; the
  // records before and after stay byte for byte.
  ASSERT_EQ(after.size(), 2675);
  EXPECT_EQ(after.left(1070), before.left(1070));
  EXPECT_EQ(after.mid(1605), before.mid(1605));
  EXPECT_NE(after.mid(1070, 535), before.mid(1070, 535));
  Record r(F24ElideRecord());
  r.bytes() = after.mid(1070, 535);
  EXPECT_EQ(r.text("NomeCont"), QStringLiteral("Niccol\u00f2"));
  // Leaving the amount completes it to "999999999999999,00", 18 characters, and the record keeps
  // the first 15.
  EXPECT_EQ(r.text("Importo01"), QStringLiteral("999999999999999"));  // completed to 18, stored cut to 15
  EXPECT_EQ(r.text("Totale"), QStringLiteral("999999999999999"));
  EXPECT_EQ(r.bytes().at(0), 10);
}

TEST_F(F24Card, PropertyImportFillsThirteenFieldsKeepsThePositionAndRecomputesTheBalance) {
  auto& card = OpenF24();
  {
    // The block ends the archive object's life before Importa reads the property file.
    ArchiveFile file(QString::fromLatin1(kPropertyFile), PropertyRecord().recordSize());
    Record p(PropertyRecord());
    p.setText("Immobile", QStringLiteral("Bilocale"));
    p.setText("CognomeLoc01", QStringLiteral("Bianchi"));
    p.setText("NomeLoc01", QStringLiteral("Anna"));
    p.setText("CodFiscLoc01", QStringLiteral("BNCNNA80A41H501X"));
    p.setText("CodFiscCon01", QStringLiteral("RSSMRA70C05H501Z"));
    p.setText("CodContratto", QStringLiteral("T24012345678901AB"));
    p.setText("ImpRegistro", QStringLiteral("150"));
    p.setText("CentRegistro", QStringLiteral("5"));
    file.append(p.bytes());
    // A second property with only its name shows what the import writes when a property has no tax
    // data.
    Record empty(PropertyRecord());
    empty.setText("Immobile", QStringLiteral("Vuoto"));
    file.append(empty.bytes());
  }
  // Position, tax code and amount are preset so the test can show which of them the import keeps
  // and which it replaces.
  card.lblPosizione->setText(QStringLiteral("7"));
  card.setFieldText(QStringLiteral("txtCodice01"), QStringLiteral("1500"));
  card.setFieldText(QStringLiteral("txtImporto01"), QStringLiteral("80,00"));
  card.setFieldText(QStringLiteral("txtTotale"), QStringLiteral("80,00"));
  // Each choice queues a script for the next dialog. The script searches the picker by property
  // name and double-clicks the first line found.
  const auto choose = [this](const char* property) {
    ui.dialogScripts.push_back([property](QDialog& d) {
      auto& picker = static_cast<PickerDialog&>(d);
      picker.criterion(0)->setText(QString::fromLatin1(property));
      picker.btnCercaClick();
      picker.lstRecords->setCurrentRow(0);
      picker.lstRecordsDblClick();
    });
  };
  choose("Bilocale");
  card.command(QStringLiteral("Importa"))->clicked();
  EXPECT_EQ(Text(card, QStringLiteral("txtCognomeCont")), QStringLiteral("Bianchi"));
  EXPECT_EQ(Text(card, QStringLiteral("txtCodFiscCoob")), QStringLiteral("RSSMRA70C05H501Z"));
  EXPECT_EQ(Text(card, QStringLiteral("txtElementi01")), QStringLiteral("T24012345678901AB"));
  // ImpRegistro 150 and CentRegistro 5 join as "150,5". The balance is then recomputed from it to
  // "150,50", replacing the preset 80,00.
  EXPECT_EQ(Text(card, QStringLiteral("txtImporto01")), QStringLiteral("150,5"));
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("150,50"));
  EXPECT_EQ(Text(card, QStringLiteral("txtCodice01")), QStringLiteral("1500"));  // not written by the import
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("7"));
  choose("Vuoto");
  card.command(QStringLiteral("Importa"))->clicked();
  EXPECT_EQ(Text(card, QStringLiteral("txtCognomeCont")), QString());
  // An empty property empties the fields it maps to, so nothing from the previous import survives,
  // and the balance goes to "0,00".
  EXPECT_EQ(Text(card, QStringLiteral("txtImporto01")), QString());  // never another property's tax
  EXPECT_EQ(Text(card, QStringLiteral("txtTotale")), QStringLiteral("0,00"));
}

TEST_F(F24Card, TaxCodeTableFindWalkAndChoice) {
  auto& card = OpenF24();
  // The find text lasts for the whole run, so it is cleared here to keep an earlier test from
  // changing where the searches start.
  TaxCodeSearchText().clear();
  std::vector<QString> selected;
  // Each find records the first four characters of the selected line, which is the tax code.
  const auto find = [&selected](TfrmCodici_Tributo& d, const char* text) {
    d.txtTrova->setText(QString::fromLatin1(text));
    d.btnTrovaClick();
    selected.push_back(d.lstRecords->currentItem()->text().left(4));
  };
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    auto& d = static_cast<TfrmCodici_Tributo&>(dialog);
    EXPECT_EQ(d.lines().size(), 15);
    EXPECT_TRUE(d.lstRecords->selectedItems().isEmpty());
    // Repeating a find continues from the current line and wraps: "bollo" gives 1505, then A136,
    // then 1505 again. A different text, "a13", also starts after the current line and gives A135.
    find(d, "bollo");
    find(d, "bollo");
    find(d, "bollo");
    find(d, "a13");
    find(d, "imposta di registro");
    d.btnChiudi->click();
  });
  card.findChild<ClickLabel*>(QStringLiteral("impCodice01"))->clicked();
  EXPECT_EQ(selected, (std::vector<QString>{QStringLiteral("1505"), QStringLiteral("A136"), QStringLiteral("1505"),
                                            QStringLiteral("A135"), QStringLiteral("1500")}));
  EXPECT_EQ(Text(card, QStringLiteral("txtCodice01")), QString());  // Chiudi writes nothing
  // The find text outlives the dialog: the same text continues after line 1.
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    auto& d = static_cast<TfrmCodici_Tributo&>(dialog);
    find(d, "imposta di registro");
    d.lstRecords->setCurrentRow(13);  // A137
    // The double-click writes the clicked row's code, not the row found by the search, and only
    // into the line that opened the table.
    d.lstRecordsDblClick();
  });
  card.findChild<ClickLabel*>(QStringLiteral("impCodice02"))->clicked();
  EXPECT_EQ(selected.back(), QStringLiteral("1501"));
  EXPECT_EQ(Text(card, QStringLiteral("txtCodice02")), QStringLiteral("A137"));
  EXPECT_EQ(Text(card, QStringLiteral("txtCodice01")), QString());
}

TEST_F(F24Card, SearchListsLinesAndADoubleClickLoadsExactlyItsRecord) {
  auto& card = OpenF24();
  // All three records have the same balance and an empty first name. Only the delegate differs, so
  // the two Rossi lines can come out identical.
  for (const char* name : {"Rossi", "Bianchi", "Rossi"}) {
    card.cmdNuovoClick();
    Fill(card, QString::fromLatin1(name), QStringLiteral("650"));
    card.setFieldText(QStringLiteral("txtNomeCont"), QString());
    card.setFieldText(QStringLiteral("txtDelegato"), QStringLiteral("Banca %1").arg(name));
    card.command(QStringLiteral("Salva"))->clicked();
  }
  card.cmdNuovoClick();
  QStringList lines;
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    auto& d = static_cast<TfrmTrovaF24&>(dialog);
    // The search opens with focus on its first criterion, the date of payment.
    EXPECT_EQ(d.focusWidget(), d.criterion(0));
    EXPECT_EQ(d.criterion(0)->objectName(), QStringLiteral("txtData"));
    // A balance of 650 matches all three records, so the list holds three lines.
    d.criterion(1)->setText(QStringLiteral("650"));  // the balance criterion
    d.btnCercaClick();
    lines = d.lines();
    d.lstRecords->setCurrentRow(2);  // the second of the two equal lines
    d.lstRecordsDblClick();
  });
  card.command(QStringLiteral("Trova"))->clicked();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Bianchi")));
  EXPECT_EQ(lines[1], lines[2]);
  // A line starts with the surname padded to 35 characters and ends with the balance in euros. The
  // delegate does not appear, which is why the two Rossi lines are equal.
  EXPECT_EQ(lines[1].left(35), QStringLiteral("Rossi") + QString(30, u' '));
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("  Tot. \u20ac 650,00")));
  const QString loaded = card.lblPosizione->text();
  // Either Rossi record may come first among equal lines, so only the pair of positions 1 and 3 is
  // fixed.
  EXPECT_TRUE(loaded == QStringLiteral("1") || loaded == QStringLiteral("3"));
  EXPECT_EQ(Text(card, QStringLiteral("txtCognomeCont")), QStringLiteral("Rossi"));
  // The other equal line loads the other record.
  ui.dialogScripts.push_back([&](QDialog& dialog) {
    auto& d = static_cast<TfrmTrovaF24&>(dialog);
    d.btnCercaClick();
    d.lstRecords->setCurrentRow(1);
    d.lstRecordsDblClick();
  });
  card.command(QStringLiteral("Trova"))->clicked();
  // Picking the other equal line must load the other record, which shows that each line stands for
  // its own record, not for its text.
  EXPECT_NE(card.lblPosizione->text(), loaded);
  EXPECT_EQ(Text(card, QStringLiteral("txtCognomeCont")), QStringLiteral("Rossi"));
}
