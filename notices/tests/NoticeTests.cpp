// The payment notices: the payment card tests over the notices'
// configuration, and what the notices do differently: the record with the due
// date of the instalment, the card's due-date field, its own numbering
// setting and year file, the menu's texts and tokens.
#include "notices/Notices.h"
#include "receipts/tests/PaymentCardTest.h"
#include "common/ArchiveFile.h"
#include "common/IniFile.h"
#include "common/Messages.h"
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "common/testing/Files.h"
#include "receipts/PaymentReasonsDialog.h"
#include "receipts/Receipts.h"
#include "shell/HelpWindows.h"
#include "shell/MainMenu.h"

#include <QDir>
#include <QListWidget>

using domarel::testing::ReadAll;

namespace domarel::testing {

// A const object at namespace scope has internal linkage by default. This extern declaration
// before the definition gives kNoticeKind external linkage, so the other notice test files refer
// to this one object.
extern const PaymentKind kNoticeKind;
// The notice side of the shared payment tests: registration, card and clear hooks, form names, and
// the title the year is appended to. It also holds the year-file extension, ini section, numbering
// dialog, number and total fields, and the warnings for a missing number, a missing date and a
// total that is too long.
const PaymentKind kNoticeKind{
    "Avvisi",
    RegisterNoticeForms,
    NoticeCardConfig,
    ShowPaymentNoticeRecord,
    ClearNoticeForm,
    "frmAvvisi",
    "frmMenuAvvisi",
    " Domarel 4.0 - Archivio avvisi di pagamento anno ",
    ".avv",
    "Numerazione Avvisi",
    "avvisi",
    "frmNumerazioneAvv",
    "NumAvv",
    "TotAvviso",
    "Attenzione: per salvare la scheda \u00e8 necessario indicare il numero dell'avviso di pagamento.",
    "Attenzione: per salvare la scheda \u00e8 necessario indicare la data dell'avviso di pagamento.",
    "Attenzione: il totale dell'avviso di pagamento \u00e8 troppo lungo",
    "avvisi",
};

namespace {

// The shared card and flow suites run again over the notice kind.
INSTANTIATE_TEST_SUITE_P(Notices, PaymentCardTest, ::testing::Values(&kNoticeKind), KindName);
INSTANTIATE_TEST_SUITE_P(Notices, PaymentFlowTest, ::testing::Values(&kNoticeKind), KindName);

// Each field is a length byte followed by its width in characters, so each offset is the previous
// one plus width plus one. NumAvv's 30 + 1 bytes put Data at 31; ScadeRata, 30 wide, spans 187 to
// 217, putting CognomeLoc01 at 218.
TEST(PaymentNoticeRecord, LayoutMatchesTheStoredFile) {
  const struct {
    const char* field;
    int offset;
  } expected[] = {
      {"NumAvv", 0},          {"Data", 31},          {"UfficioTer", 52},    {"DataStipula", 83},
      {"DataReg", 94},        {"CodContratto", 105}, {"DurataCon", 156},    {"ScadeRata", 187},
      {"CognomeLoc01", 218},  {"NomeLoc01", 249},    {"CodFiscLoc01", 280}, {"CognomeCon01", 297},
      {"NomeCon01", 328},     {"CodFiscCon01", 359}, {"Immobile", 376},     {"Note", 627},
      {"Causale01", 878},     {"Importo01", 999},    {"PercIstat", 1010},   {"Istat", 1021},
      {"Causale02", 1032},    {"Importo02", 1153},   {"Causale03", 1164},   {"Importo03", 1285},
      {"Causale04", 1296},    {"Importo04", 1417},   {"Causale05", 1428},   {"Importo05", 1549},
      {"Causale06", 1560},    {"Importo06", 1681},   {"Causale07", 1692},   {"Importo07", 1813},
      {"Causale08", 1824},    {"Importo08", 1945},   {"ImpLettere", 1956},  {"Cents", 2207},
      {"TotAvviso", 2210},    {"Bollo", 2221},       {"Saldata", 2342},
  };
  const RecordLayout& layout = PaymentNoticeRecord();
  ASSERT_EQ(layout.fieldCount(), 39);
  // 2345 is Saldata's offset 2342 plus its length byte and a width of two.
  EXPECT_EQ(layout.recordSize(), 2345);
  for (int i = 0; i < 39; ++i) {
    EXPECT_STREQ(layout.fields()[i].name, expected[i].field);
    EXPECT_EQ(layout.offset(i), expected[i].offset) << expected[i].field;
  }
  EXPECT_STREQ(layout.fields()[7].control, "txtScadeRata");
  EXPECT_EQ(layout.fields()[7].width, 30);
  // The year file is the year plus ".avv" in the program folder.
  EXPECT_EQ(YearFilePath(NoticesSection(), QStringLiteral("2024")), ProgramFolder() + QStringLiteral("2024.avv"));
  const ArchiveKind* kind = FindArchiveKind("notice");
  ASSERT_NE(kind, nullptr);
  // The "notice" archive kind points to this very layout object.
  EXPECT_EQ(kind->layout, &layout);
}

class NoticeCard : public PaymentCardTest {};
INSTANTIATE_TEST_SUITE_P(Notices, NoticeCard, ::testing::Values(&kNoticeKind), KindName);

TEST_P(NoticeCard, TheDueDateIsOneMoreFieldOfTheChainStoredAsTyped) {
  auto& card = Open();
  EXPECT_EQ(card.windowTitle(), QStringLiteral(" Domarel 4.0 - Archivio avvisi di pagamento"));
  EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("lblNumAvvCaption"))->text(), QStringLiteral("Avviso di pagamento n."));
  EXPECT_EQ(card.chkSaldata->text(), QStringLiteral("Saldato"));
  auto* caption = card.findChild<QLabel*>(QStringLiteral("lblScadeRataCaption"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), QStringLiteral("SCADENZA RATA:"));
  EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0xDC, 0x14, 0x3C));  // crimson
  QLineEdit* due = Edit(card, "txtScadeRata");
  ASSERT_NE(due, nullptr);
  EXPECT_EQ(due->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  EXPECT_EQ(due->font().pointSize(), 12);

  card.command(QStringLiteral("Nuovo"))->click();
  // Enter: duration -> due date -> landlord's surname; Tab the same way.
  Edit(card, "txtDurataCon")->setFocus();
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), due);
  // The effScadeRata frame shows while the due date has the focus and hides once it moves on.
  auto* frame = card.findChild<QWidget*>(QStringLiteral("effScadeRata"));
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  domarel::testing::KeyToFocus(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Edit(card, "txtCognomeLoc01"));
  EXPECT_FALSE(frame->isVisible());
  Edit(card, "txtDurataCon")->setFocus();
  domarel::testing::KeyToFocus(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), due);

  // At most 30 characters typed, no case change, no key filter.
  Type(card, "txtScadeRata", QStringLiteral("entro il 5 del mese, a mezzo bonifico!"));
  // The field keeps the first 30 characters, its width, with case and punctuation as typed.
  EXPECT_EQ(due->text(), QStringLiteral("entro il 5 del mese, a mezzo b"));
  Fill(card);
  card.command(QStringLiteral("Salva"))->click();
  ASSERT_EQ(ui.last().text, msg::kRecordAppended);  // a due date in words is no date, and needs none
  QByteArray bytes = ReadAll(YearFile());
  ASSERT_EQ(bytes.size(), 2345);
  // On disk the field is its length byte, 30, followed by the 30 characters.
  EXPECT_EQ(bytes.mid(187, 31), QByteArray("\x1e" "entro il 5 del mese, a mezzo b"));
  EXPECT_EQ(bytes.mid(156, 1), QByteArray(1, '\0'));  // the duration stays empty

  // Blanks around it are not stored; an empty one stores length 0.
  Set(card, "txtScadeRata", QStringLiteral("  05/04/2026 "));
  card.command(QStringLiteral("Salva"))->click();
  bytes = ReadAll(YearFile());
  // "  05/04/2026 " is stored trimmed, as length 10 and its ten characters.
  EXPECT_EQ(bytes.mid(187, 11), QByteArray("\x0a" "05/04/2026"));
  Set(card, "txtScadeRata", QString());
  // The message log is cleared so the single box counted belongs to this save.
  ui.clear();
  card.command(QStringLiteral("Salva"))->click();
  ASSERT_EQ(ui.boxes.size(), 1u);
  // Saving the same card again overwrites its record instead of appending.
  EXPECT_EQ(ui.last().text, msg::kRecordOverwritten);
  // An empty due date leaves a zero length byte.
  EXPECT_EQ(ReadAll(YearFile())[187], '\0');

  // Shown back by browsing and by the dialogs' show; emptied by Nuovo and the clear.
  Record r(PaymentNoticeRecord());
  r.setText("NumAvv", QStringLiteral("12"));
  r.setText("ScadeRata", QStringLiteral("30/06/2026"));
  // The record is shown as number 4, which the position label reports as given.
  ShowPaymentNoticeRecord(r, 4);
  EXPECT_EQ(due->text(), QStringLiteral("30/06/2026"));
  EXPECT_EQ(card.lblPosizione->text(), QStringLiteral("4"));
  // Both ClearNoticeForm and Nuovo empty the due date.
  ClearNoticeForm();
  EXPECT_EQ(due->text(), QString());
  ShowPaymentNoticeRecord(r, 4);
  card.command(QStringLiteral("Nuovo"))->click();
  EXPECT_EQ(due->text(), QString());
}

TEST_P(NoticeCard, ImportingAPropertyLeavesTheDueDateNumberAndDate) {
  // The property's rent of 650 becomes the total once imported.
  Property(QStringLiteral("650"));
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  Set(card, "txtScadeRata", QStringLiteral("05/04/2026"));
  Set(card, "txtNumAvv", QStringLiteral("A-7"));
  Set(card, "txtData", QStringLiteral("01/03/2026"));
  // Importing fills the tenant and amounts but keeps the due date, number and date typed before
  // it.
  ImportFirstProperty(card);
  EXPECT_EQ(Get(card, "txtCognomeCon01"), QStringLiteral("Bianchi"));
  EXPECT_EQ(Get(card, "txtScadeRata"), QStringLiteral("05/04/2026"));
  EXPECT_EQ(Get(card, "txtNumAvv"), QStringLiteral("A-7"));
  EXPECT_EQ(Get(card, "txtData"), QStringLiteral("01/03/2026"));
  EXPECT_EQ(Get(card, "txtTotAvviso"), QStringLiteral("650,00"));
}

TEST_P(NoticeCard, NumberingCountsOnlyNoticesAndKeepsItsOwnSetting) {
  // Three notices and ten receipts in the year: the next notice is number 4.
  Documents(3);
  {
    ArchiveFile receipts(ArchiveFile::FullPath{folder.file(QStringLiteral("2026.ric"))}, ReceiptRecord().recordSize());
    for (int i = 0; i < 10; ++i) receipts.append(Record(ReceiptRecord()).bytes());
    receipts.close();
  }
  // A receipts start of 500 would give a far larger number, so the result shows that setting is
  // not read for notices.
  IniWriteString(QStringLiteral("Domarel.ini"), QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio"),
                 QStringLiteral("500"));
  auto& card = Open();
  card.command(QStringLiteral("Nuovo"))->click();
  // The next number is the notice start plus the notices of the year: with no notice start set, 1
  // + 3 = 4, and the ten receipts add nothing.
  EXPECT_EQ(Get(card, "txtNumAvv"), QStringLiteral("4"));

  // The notice start written from the card leaves the receipt start alone.
  QString caption, token;
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& numbering = static_cast<NumberingStartDialog&>(d);
    caption = d.windowTitle();
    token = numbering.lblMemory()->text();
    numbering.txtInizio->setText(QStringLiteral("40"));
    numbering.btnApplica->click();
  });
  card.command(QStringLiteral("Numerazione"))->click();
  EXPECT_EQ(caption, QStringLiteral(" Impostazione inizio numerazione avvisi di pagamento"));
  EXPECT_EQ(token, QStringLiteral("avvisi"));
  const IniFile ini = IniFile::Load(folder.file(QStringLiteral("Domarel.ini")));
  EXPECT_EQ(ini.value(QStringLiteral("Numerazione Avvisi"), QStringLiteral("Inizio")), QStringLiteral("40"));
  EXPECT_EQ(ini.value(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")), QStringLiteral("500"));
  card.command(QStringLiteral("Nuovo"))->click();
  // With the notice start at 40: 40 + 3 = 43.
  EXPECT_EQ(Get(card, "txtNumAvv"), QStringLiteral("43"));
}

TEST_P(NoticeCard, ReasonImagesWriteTheNoticeLines) {
  // Causali.lst holds a single reason, ended by CRLF.
  domarel::testing::WriteAll(folder.file(QStringLiteral("Causali.lst")), QByteArray("Spese condominiali\r\n"));
  auto& card = Open();
  QString token;
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& reasons = static_cast<TfrmImportaMagazzino&>(d);
    token = reasons.token();
    reasons.lstRecords->setCurrentRow(0);
    reasons.btnImporta->click();
  });
  // The eighth reason image opens the reasons dialog with the notice token for that reason.
  card.findChild<ClickLabel*>(QStringLiteral("impMag08"))->clicked();
  EXPECT_EQ(token, QStringLiteral("avv_art_08"));
  // The chosen reason fills the eighth reason field.
  EXPECT_EQ(Get(card, "txtCausale08"), QStringLiteral("Spese condominiali"));
}

TEST_P(NoticeCard, TheMenuOpensTheNoticeYearOnlyAndItsStatistics) {
  auto& main = static_cast<TfrmAvvio&>(GlobalForm(QStringLiteral("frmAvvio")));
  ShowPage(main);
  // The main menu's Avvisi button opens the notices year menu.
  main.sectionButton(QStringLiteral("Avvisi"))->click();
  auto& menu = Global<YearMenu>(QStringLiteral("frmMenuAvvisi"));
  ASSERT_TRUE(menu.isVisible());
  EXPECT_EQ(menu.windowTitle(), QStringLiteral(" Domarel 4.0 - Emissione Avvisi di Pagamento"));
  EXPECT_EQ(menu.intAnnoFatture->text(), QStringLiteral("Archivio avvisi di pagamento:"));
  EXPECT_EQ(menu.lblInformazioni->text(),
            QStringLiteral("In questo ambiente \u00e8 possibile emettere avvisi di pagamento per i propri Conduttori e "
                           "visualizzare grafici statistici degli incassi mensili."));
  QString topic;
  ui.dialogScripts.push_back([&](QDialog& d) { topic = static_cast<TfrmGuida&>(d).lblTitolo->text(); });
  menu.imgGuida->click();
  EXPECT_EQ(topic, QStringLiteral("Emissione di avvisi di pagamento e ricevute di affitto."));

  ui.clear();
  // A three-digit year is refused with a warning, and the menu stays open.
  menu.txtAnnoFatture->setText(QStringLiteral("202"));
  menu.btnApriFatture->click();
  EXPECT_EQ(ui.last().text, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
  EXPECT_TRUE(menu.isVisible());
  // The year again, in the entry the warning gave the focus back to: Enter
  // moves to "Apri", a second Enter opens the card.
  QApplication::setActiveWindow(&menu);
  ASSERT_EQ(FocusName(), QStringLiteral("txtAnnoFatture"));
  menu.txtAnnoFatture->selectAll();
  TypeToFocus(QStringLiteral("2024"));
  KeyToFocus(Qt::Key_Return);
  ASSERT_EQ(FocusName(), QStringLiteral("btnApriFatture"));
  KeyToFocus(Qt::Key_Return);
  auto& card = Global<PaymentCard>(QStringLiteral("frmAvvisi"));
  ASSERT_TRUE(card.isVisible());
  // The card opens over the 2024 notice file of the program folder, with the year in its title.
  EXPECT_EQ(card.lblFile->text(), folder.file(QStringLiteral("2024.avv")));
  EXPECT_EQ(card.windowTitle(), QStringLiteral(" Domarel 4.0 - Archivio avvisi di pagamento anno 2024"));
  // Opening the card creates no file; the first card command, Ultimo, does.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());  // no file before a card command
  card.command(QStringLiteral("Ultimo"))->click();
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("2024.avv")});
  card.command(QStringLiteral("Esci"))->click();
  // Esci brings back the main menu.
  EXPECT_TRUE(main.isVisible());

  main.sectionButton(QStringLiteral("Avvisi"))->click();
  // The statistics button opens the notice statistics page.
  menu.btnApriRiepStats->click();
  QWidget& stats = GlobalForm(QStringLiteral("frmStatisticheAvv"));
  EXPECT_TRUE(stats.isVisible());
  EXPECT_EQ(stats.windowTitle(), QStringLiteral(" Domarel 4.0 - Statistiche avvisi di pagamento emessi"));
}

TEST_P(NoticeCard, HintsSpeakOfNotices) {
  auto& card = Open();
  const std::pair<const char*, const char*> hints[] = {
      {"Nuovo", "Predispone la schermata per l'emissione di un nuovo avviso di pagamento."},
      {"Sospese", "Visualizza il riepilogo degli avvisi di pagamento non saldati."},
      {"Esporta", "Esporta gli avvisi di pagamento in archivio in un file di Microsoft Excel."},
  };
  for (const auto& [command, hint] : hints) {
    // An Enter event on a command puts its hint, which speaks of notices, in the info panel.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(card.command(QString::fromLatin1(command)), &enter);
    EXPECT_EQ(card.panInfo->text(), QString::fromUtf8(hint)) << command;
  }
  QEvent enter(QEvent::Enter);
  // cmdCalcola is a card member rather than a named command, so the event is sent to it directly.
  QApplication::sendEvent(card.cmdCalcola, &enter);
  EXPECT_EQ(card.panInfo->text(), QStringLiteral("Calcola il totale dell'avviso di pagamento."));
}

}  // namespace
}  // namespace domarel::testing
