// The payment documents as a user meets them, from the main menu, in each
// configuration (receipts, notices): the year menu opens the card of a year,
// Nuovo numbers, Importa fills from a let property, a reason comes from the
// reason list, the total is worked out and saved, and the numbering start set
// from the card's bar numbers the next document. The year file is read back
// byte by byte against the document's layout.
#include "receipts/tests/PaymentCardTest.h"
#include "common/Messages.h"
#include "common/testing/Files.h"
#include "receipts/NumberingStartDialog.h"
#include "receipts/PaymentReasonsDialog.h"
#include "receipts/YearMenu.h"
#include "shell/MainMenu.h"

#include <QDir>
#include <QFile>
#include <QListWidget>

using domarel::testing::ReadAll;
using domarel::testing::WriteAll;

namespace domarel::testing {
namespace {

TEST_P(PaymentFlowTest, FromTheMainMenuToASavedDocumentAndTheNumberingStart) {
  Property(QStringLiteral("315"));
  WriteAll(folder.file(QStringLiteral("Causali.lst")), QByteArray("Spese condominiali\r\nConguaglio riscaldamento\r\n"));

  // Main menu -> the section -> the year typed -> the card of that year.
  auto& main = static_cast<TfrmAvvio&>(GlobalForm(QStringLiteral("frmAvvio")));
  ShowPage(main);
  main.sectionButton(QString::fromLatin1(K().name))->click();
  auto& menu = Global<YearMenu>(QString::fromLatin1(K().menuPage));
  ASSERT_TRUE(menu.isVisible());
  QApplication::setActiveWindow(&menu);
  // The year shows proposed and selected in the focused entry: typing replaces
  // it, Enter moves to "Apri", a second Enter opens the card.
  ASSERT_EQ(FocusName(), QStringLiteral("txtAnnoFatture"));
  TypeToFocus(QStringLiteral("2026"));
  KeyToFocus(Qt::Key_Return);
  ASSERT_EQ(FocusName(), QStringLiteral("btnApriFatture"));
  EXPECT_TRUE(menu.isVisible());
  KeyToFocus(Qt::Key_Return);
  EXPECT_FALSE(menu.isVisible());
  auto& card = Global<PaymentCard>(QString::fromLatin1(K().cardPage));
  ASSERT_TRUE(card.isVisible());
  QApplication::setActiveWindow(&card);
  EXPECT_EQ(card.lblFile->text(), YearFile());
  EXPECT_EQ(card.lblAnno->text(), QStringLiteral("2026"));
  EXPECT_TRUE(ui.boxes.empty());

  // Nuovo: the first document of the year, dated today.
  card.command(QStringLiteral("Nuovo"))->click();
  const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  EXPECT_EQ(Get(card, Number()), QStringLiteral("1"));
  EXPECT_EQ(Get(card, "txtData"), today);

  // Importa: the property picker with the section's token.
  ImportFirstProperty(card);
  EXPECT_EQ(Get(card, "txtImporto01"), QStringLiteral("315,00"));
  EXPECT_EQ(Get(card, Total()), QStringLiteral("315,00"));

  // A reason for line 2 from the reason list.
  ui.dialogScripts.push_back([](QDialog& d) {
    auto& reasons = static_cast<TfrmImportaMagazzino&>(d);
    ASSERT_EQ(reasons.lstRecords->count(), 2);
    reasons.lstRecords->setCurrentRow(1);
    reasons.btnImporta->click();
  });
  card.findChild<ClickLabel*>(QStringLiteral("impMag02"))->clicked();
  EXPECT_EQ(Get(card, "txtCausale02"), QStringLiteral("Conguaglio riscaldamento"));

  // The ISTAT update and the total, typed as a user types.
  const auto type = [&](const char* name, const QString& text) {
    QWidget* w = card.field(QString::fromLatin1(name));
    w->setFocus();
    TypeToFocus(text);
  };
  type("txtPercIstat", QStringLiteral("1,5"));
  QTest::mouseClick(card.cmdIstat, Qt::LeftButton);  // the field is left first
  EXPECT_EQ(Get(card, "txtIstat"), QStringLiteral("4,73"));
  type("txtImporto02", QStringLiteral("-6,5"));
  QTest::mouseClick(card.cmdCalcola, Qt::LeftButton);
  EXPECT_EQ(Get(card, "txtImporto02"), QStringLiteral("-6,50"));
  EXPECT_EQ(Get(card, Total()), QStringLiteral("313,23"));
  EXPECT_EQ(Get(card, "txtImpLettere"), QStringLiteral("TRECENTOTREDICI"));
  EXPECT_EQ(Get(card, "txtCents"), QStringLiteral("23"));

  card.command(QStringLiteral("Salva"))->click();
  ASSERT_EQ(ui.last().text, msg::kRecordAppended);
  Record expected(Layout());
  const std::pair<const char*, QString> values[] = {
      {K().numberField, QStringLiteral("1")},
      {"Data", today},
      {"UfficioTer", QStringLiteral("Torino 1")},
      {"CodContratto", QStringLiteral("TRT24T000123000AB")},
      {"CognomeLoc01", QStringLiteral("Rossi")},
      {"NomeLoc01", QStringLiteral("Mario")},
      {"CognomeCon01", QStringLiteral("Bianchi")},
      {"Immobile", QStringLiteral("Trilocale in via Po 3")},
      {"Causale01", QStringLiteral("Canone mensile")},
      {"Importo01", QStringLiteral("315,00")},
      {"PercIstat", QStringLiteral("1,50")},
      {"Istat", QStringLiteral("4,73")},
      {"Causale02", QStringLiteral("Conguaglio riscaldamento")},
      {"Importo02", QStringLiteral("-6,50")},
      {"Bollo", QStringLiteral("Documento soggetto a imposta di bollo in base alle normative vigenti.")},
      {"ImpLettere", QStringLiteral("TRECENTOTREDICI")},
      {"Cents", QStringLiteral("23")},
      {K().totalField, QStringLiteral("313,23")},
      {"Saldata", QStringLiteral("No")},
  };
  for (const auto& [name, value] : values) expected.setText(name, value);
  const QByteArray stored = ReadAll(YearFile());
  ASSERT_EQ(stored.size(), Layout().recordSize());
  for (int i = 0; i < Layout().fieldCount(); ++i) {
    const int at = Layout().offset(i), width = Layout().fields()[i].width + 1;
    EXPECT_EQ(stored.mid(at, width).toHex(), expected.bytes().mid(at, width).toHex()) << Layout().fields()[i].name;
  }
  EXPECT_EQ(stored, expected.bytes());

  // Numerazione from the card's bar: the start is stored, the next Nuovo uses it.
  ui.dialogScripts.push_back([](QDialog& d) {
    auto& numbering = static_cast<NumberingStartDialog&>(d);
    EXPECT_EQ(numbering.txtInizio->text(), QStringLiteral("1"));
    numbering.txtInizio->selectAll();
    TypeToFocus(QStringLiteral("100"));
    numbering.btnApplica->click();
  });
  card.command(QStringLiteral("Numerazione"))->click();
  EXPECT_EQ(ui.dialogsShown.back(), QString::fromLatin1(K().numberingDialog));
  card.command(QStringLiteral("Nuovo"))->click();
  EXPECT_EQ(Get(card, Number()), QStringLiteral("101"));  // the start plus the one document filed

  // Browsing: Ultimo shows the saved document.
  card.command(QStringLiteral("Ultimo"))->click();
  EXPECT_EQ(Get(card, "txtCausale02"), QStringLiteral("Conguaglio riscaldamento"));
  EXPECT_EQ(Get(card, Total()), QStringLiteral("313,23"));

  // Closing the card returns to the main menu.
  card.command(QStringLiteral("Esci"))->click();
  EXPECT_FALSE(card.isVisible());
  EXPECT_TRUE(main.isVisible());
}

TEST_P(PaymentFlowTest, YearMustBeFourDigitsBeforeAnyPath) {
  struct Case {
    QString typed;
    bool opens;
  };
  const Case cases[] = {
      {QStringLiteral("2026"), true},
      {QStringLiteral("0000"), true},
      {QStringLiteral("../x"), false},
      {QStringLiteral("..\\x"), false},
      {QStringLiteral("202"), false},
      {QStringLiteral("20266"), false},
      {QStringLiteral("\uFF12\uFF10\uFF12\uFF16"), false},  // full-width digits
      {QStringLiteral("\u0662\u0660\u0662\u0666"), false},  // Arabic-Indic digits
      {QStringLiteral(" 2026"), false},
      {QStringLiteral("2026 "), false},
      {QStringLiteral(" 202"), false},
      {QStringLiteral("20a6"), false},
      {QString(), false},
  };
  const QString before = QStringLiteral("prima");
  auto& main = static_cast<TfrmAvvio&>(GlobalForm(QStringLiteral("frmAvvio")));
  auto& card = Global<PaymentCard>(QString::fromLatin1(K().cardPage));
  const QString extension = QString::fromLatin1(K().extension);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    ui.clear();
    card.hide();
    card.lblFile->setText(before);
    card.lblAnno->setText(before);
    card.setWindowTitle(before);
    ShowPage(main);
    main.sectionButton(QString::fromLatin1(K().name))->click();
    auto& menu = Global<YearMenu>(QString::fromLatin1(K().menuPage));
    QApplication::setActiveWindow(&menu);
    // Written past the field's typing rules: the check does not rely on them.
    menu.txtAnnoFatture->setTextQuietly(c.typed);
    menu.btnApriFatture->click();
    if (c.opens) {
      EXPECT_TRUE(ui.boxes.empty());
      EXPECT_TRUE(card.isVisible());
      EXPECT_FALSE(menu.isVisible());
      EXPECT_EQ(card.lblFile->text(), folder.file(c.typed + extension));
      EXPECT_EQ(card.lblAnno->text(), c.typed);
      EXPECT_EQ(card.windowTitle(), QString::fromUtf8(K().yearCaption) + c.typed);
      // The year file is left to the card's first command.
      EXPECT_FALSE(QFile::exists(folder.file(c.typed + extension)));
    } else {
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.last().kind, BoxKind::Warning);
      EXPECT_EQ(ui.last().text, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
      EXPECT_TRUE(menu.isVisible());
      EXPECT_FALSE(card.isVisible());
      EXPECT_EQ(menu.focusWidget(), menu.txtAnnoFatture);
      EXPECT_EQ(card.lblFile->text(), before);
      EXPECT_EQ(card.lblAnno->text(), before);
      EXPECT_EQ(card.windowTitle(), before);
      menu.imgEsci->click();
    }
  }
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// The card at its widest values, the menu and the two dialogs, for looking at.
TEST_P(PaymentFlowTest, Pictures) {
  if (qEnvironmentVariable("DOMAREL_SHOTS").isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  WriteAll(folder.file(QStringLiteral("Causali.lst")),
           QByteArray("Canone di locazione mensile dell'unit\xe0 immobiliare\r\nSpese condominiali\r\n"));
  const QString picture = QString::fromLatin1(K().picture);
  auto& main = static_cast<TfrmAvvio&>(GlobalForm(QStringLiteral("frmAvvio")));
  ShowPage(main);
  main.sectionButton(QString::fromLatin1(K().name))->click();
  auto& menu = Global<YearMenu>(QString::fromLatin1(K().menuPage));
  Shot(menu, QStringLiteral("menu-") + picture, true);
  menu.imgEsci->click();
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  const auto set = [&](const char* name, const QString& text) { card.setFieldText(QString::fromLatin1(name), text); };
  set(Number(), QStringLiteral("999999999"));
  set("txtData", QStringLiteral("28/12/2026"));
  set("txtUfficioTer", QStringLiteral("Direzione Provinciale di Reggio Calabria"));
  set("txtDataStipula", QStringLiteral("30/11/2024"));
  set("txtDataReg", QStringLiteral("28/12/2024"));
  set("txtCodContratto", QStringLiteral("TRT24T000123000AB"));
  set("txtDurataCon", QStringLiteral("4+4 anni"));
  if (const char* due = K().config().dueControl) set(due, QStringLiteral("31/12/2026"));
  set("txtCognomeLoc01", QStringLiteral("Dell'Acqua Mazzoleni"));
  set("txtNomeLoc01", QStringLiteral("Massimiliano"));
  set("txtCodFiscLoc01", QStringLiteral("MMMMMM00M00M000M"));
  set("txtCognomeCon01", QStringLiteral("Wolkenstein"));
  set("txtNomeCon01", QStringLiteral("Niccol\u00f2"));
  set("txtCodFiscCon01", QStringLiteral("WWWWWW00W00W000W"));
  set("txtImmobile", QStringLiteral("Trilocale in via Po 3, secondo piano, con cantina"));
  set("txtNote", QStringLiteral("Pagamento con bonifico"));
  for (int n = 1; n <= 8; ++n) {
    const std::string nn = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')).toStdString();
    set(("txtCausale" + nn).c_str(), QStringLiteral("Canone di locazione mensile dell'unit\u00e0"));
    set(("txtImporto" + nn).c_str(), QStringLiteral("-999999,99"));
  }
  set("txtPercIstat", QStringLiteral("-999999,99"));
  set("txtIstat", QStringLiteral("-999999,99"));
  card.cmdCalcola->click();
  card.chkSaldata->setChecked(true);
  Shot(card, picture + QStringLiteral("-piena"), true);

  ui.dialogScripts.push_back([picture](QDialog& d) {
    d.show();
    QApplication::processEvents();
    Shot(d, QStringLiteral("numerazione-") + picture, false);
    static_cast<NumberingStartDialog&>(d).btnAnnulla->click();
  });
  card.command(QStringLiteral("Numerazione"))->click();
  ui.dialogScripts.push_back([picture](QDialog& d) {
    d.show();
    QApplication::processEvents();
    Shot(d, QStringLiteral("causali-") + picture, false);
    static_cast<TfrmImportaMagazzino&>(d).btnChiudi->click();
  });
  card.findChild<ClickLabel*>(QStringLiteral("impMag01"))->clicked();
}

}  // namespace
}  // namespace domarel::testing
