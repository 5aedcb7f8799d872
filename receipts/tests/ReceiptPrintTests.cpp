// The receipt printed as a user prints it: the card filled on screen, the
// field being typed into still open, Stampa or Anteprima from the card's bar,
// the dialog's choice, and the sheet read back from the PDF the print dialog
// wrote. The export writes the year open on the card to "Ricevute.xls",
// read back as a spreadsheet program reads it when LibreOffice is installed.
#include "ReceiptsTest.h"

#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/RecordLayouts.h"
#include "common/testing/Keys.h"
#include "common/Text.h"
#include "common/testing/Files.h"
#include "common/testing/OfficeReader.h"
#include "common/report/ReportOutput.h"
#include "common/testing/PdfReader.h"
#include "receipts/PaymentExport.h"
#include "receipts/PaymentPrintDialogs.h"
#include "receipts/Receipts.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace domarel;
using domarel::testing::PdfImageCount;
using domarel::testing::PdfInfo;
using domarel::testing::PdfText;
using domarel::testing::ReadAll;
using domarel::testing::WriteAll;

namespace {

// Blanks as one blank: pdftotext lays the page out with its own spacing.
QString Squeeze(const QString& text) { return QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), " "); }

// Adds to the shared receipts fixture the receipt forms and the steps of a user printing from the
// card.
class ReceiptPrint : public domarel::testing::ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    RegisterReceiptForms();
  }

  // The card is made the active window so that focus, and the keys TypeToFocus sends, reach its
  // fields.
  TfrmRicevute& OpenCard() {
    auto& card = Global<TfrmRicevute>(QStringLiteral("frmRicevute"));
    card.lblFile->setText(folder.file(QStringLiteral("2026.ric")));
    card.lblAnno->setText(QStringLiteral("2026"));
    ShowPage(card);
    QApplication::setActiveWindow(&card);
    return card;
  }

  // A receipt on screen, never saved; the rent is still being typed when
  // the user prints, so the total shown is the reset one.
  TfrmRicevute& FilledCard() {
    // Every field except the rent is set directly; the rent is typed last and left focused, so the
    // total still shows its reset value "0,00" until the print completes it.
    TfrmRicevute& card = OpenCard();
    const std::pair<const char*, const char*> values[] = {
        {"txtNumRic", "7"},
        {"txtData", "05/03/2026"},
        {"txtUfficioTer", "Torino 1"},
        {"txtDataStipula", "01/02/2024"},
        {"txtDataReg", "10/02/2024"},
        {"txtCodContratto", "TRT24T000123000AB"},
        {"txtDurataCon", "4+4 anni"},
        {"txtCognomeLoc01", "Rossi"},
        {"txtNomeLoc01", "Mario"},
        {"txtCodFiscLoc01", "RSSMRA70A01L219X"},
        {"txtCognomeCon01", "Bianchi"},
        {"txtNomeCon01", "Anna"},
        {"txtCodFiscCon01", "BNCNNA80A41L219Y"},
        {"txtImmobile", "Trilocale in via Po 3"},
        {"txtNote", "Saldo [DATE] <b>marzo</b> & {txtNumRic}"},
        {"txtCausale01", "Canone di marzo"},
        {"txtCausale02", "Rimborso spese [acqua]"},
        {"txtImporto02", "-6,50"},
        {"txtPercIstat", "1,5"},
        {"txtIstat", "4,73"},
    };
    for (const auto& [name, text] : values) card.setFieldText(QString::fromLatin1(name), QString::fromUtf8(text));
    QWidget* rent = card.field(QStringLiteral("txtImporto01"));
    rent->setFocus();
    domarel::testing::TypeToFocus(QStringLiteral("315"));
    EXPECT_EQ(card.fieldText(QStringLiteral("txtTotRicevuta")), QStringLiteral("0,00"));
    return card;
  }

  // Stampa from the card's bar with a choice; the print dialog writes a PDF.
  QString PrintFromCard(TfrmRicevute& card, bool two, const QString& pdfName) {
    const QString pdf = folder.file(pdfName);
    ui.printAnswers.push_back(pdf);
    ui.dialogScripts.push_back([two](QDialog& d) {
      auto& dialog = static_cast<TfrmStampaRic&>(d);
      EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Stampa ricevuta d'affitto"));
      EXPECT_TRUE(dialog.optUno->isChecked());
      EXPECT_EQ(dialog.token(), QStringLiteral("uno"));
      if (two) {
        dialog.optDue->click();
        EXPECT_EQ(dialog.token(), QStringLiteral("due"));
      }
      dialog.btnStampa->click();
      EXPECT_FALSE(dialog.isVisible());  // printed: the dialog closed
    });
    card.command(QStringLiteral("Stampa"))->click();
    SaveForLooking(pdf);
    return pdf;
  }

  // The old copy is removed first because QFile::copy does not overwrite an existing file.
  static void SaveForLooking(const QString& pdf) {
    const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QFile::remove(dir + u'/' + QFileInfo(pdf).fileName());
    QFile::copy(pdf, dir + u'/' + QFileInfo(pdf).fileName());
  }

  // Each call opens 2026.ric, appends one record built from the named fields, leaves every other
  // field at the record's default and closes the file, so the records keep call order.
  void AppendReceipt(const std::vector<std::pair<const char*, QString>>& fields) {
    ArchiveFile file(ArchiveFile::FullPath{folder.file(QStringLiteral("2026.ric"))}, ReceiptRecord().recordSize());
    Record r(ReceiptRecord());
    for (const auto& [name, text] : fields) r.setText(name, text);
    file.append(r.bytes());
    file.close();
  }
};

// Every value of the card as the sheet must carry it.
const char* const kPrinted[] = {
    "Ricevuta d'affitto n. 7",
    "Data emissione: 05/03/2026",
    "Documento soggetto a imposta di bollo in base alle normative vigenti.",
    "Torino 1",
    "01/02/2024",
    "10/02/2024",
    "TRT24T000123000AB",
    "4+4 anni",
    "Rossi Mario",
    "C.F. RSSMRA70A01L219X",
    "Bianchi Anna",
    "C.F. BNCNNA80A41L219Y",
    "Trilocale in via Po 3",
    "Saldo [DATE] <b>marzo</b> & {txtNumRic}",
    "Canone di marzo",
    "315,00",
    "Rimborso spese [acqua]",
    "-6,50",
    "\u20ac 313,23 dicasi euro TRECENTOTREDICI/23",
    "308,50",
    "1,5%",
    "4,73",
    "TOTALE: 313,23",
    "BOLLO VIGENTE",
    "Firma per quietanza:",
};

// The total shown is worked out at print time: 315,00 - 6,50 = 308,50 of rent and charges, plus
// 4,73 of ISTAT, gives 313,23, written in words as TRECENTOTREDICI/23.
TEST_F(ReceiptPrint, OneLargeReceiptCarriesTheCardAsShownWithTheTotalWorkedOut) {
  TfrmRicevute& card = FilledCard();
  const QString pdf = PrintFromCard(card, false, QStringLiteral("ricevuta-grande.pdf"));
  // The mend: the rent typed was completed and the total worked out first.
  EXPECT_EQ(card.fieldText(QStringLiteral("txtImporto01")), QStringLiteral("315,00"));
  EXPECT_EQ(card.fieldText(QStringLiteral("txtTotRicevuta")), QStringLiteral("313,23"));
  EXPECT_EQ(ui.dialogsShown, QStringList{QStringLiteral("frmStampaRic")});
  EXPECT_TRUE(ui.boxes.empty());

  // 595 x 842 points is A4 upright; the two-copy sheet below is the same page turned, 842 x 595.
  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_TRUE(PdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842")));
  const QString text = Squeeze(PdfText(pdf));
  for (const char* expected : kPrinted) EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  for (const char* fixed : {"CONTRATTO DI LOCAZIONE", "UNITA' IMMOBILIARE LOCATA", "Conduttore la somma di",
                            "Tutti gli importi sono espressi in euro e centesimi di euro.",
                            "forniti a terzi o utilizzati per l'invio di pubblicit\u00e0."})
    EXPECT_TRUE(text.contains(QString::fromUtf8(fixed))) << fixed;
  EXPECT_FALSE(text.contains(QStringLiteral("COPIA PER")));
  // No Logo.bmp: the built-in euro sign, drawn as vectors.
  EXPECT_EQ(PdfImageCount(pdf), 0);
}

// A plain red BMP is written as Logo.bmp in the program folder, so each small copy must carry one
// image. Each printed value must appear exactly twice, once per copy.
TEST_F(ReceiptPrint, TwoSmallCopiesCarryTheSameValuesAndTheirCopyMarks) {
  TfrmRicevute& card = FilledCard();
  QImage logo(120, 60, QImage::Format_RGB32);
  logo.fill(QColor(0xC0, 0x20, 0x20));
  ASSERT_TRUE(logo.save(folder.file(QStringLiteral("Logo.bmp")), "BMP"));
  const QString pdf = PrintFromCard(card, true, QStringLiteral("ricevute-piccole.pdf"));

  EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_TRUE(PdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")));
  const QString text = Squeeze(PdfText(pdf));
  for (const char* expected : kPrinted)
    EXPECT_EQ(text.count(QString::fromUtf8(expected)), 2) << expected;
  EXPECT_EQ(text.count(QStringLiteral("COPIA PER IL CONDUTTORE")), 1);
  EXPECT_EQ(text.count(QStringLiteral("COPIA PER IL LOCATORE")), 1);
  // The small copies carry neither the euro note nor the privacy lines.
  EXPECT_FALSE(text.contains(QStringLiteral("Tutti gli importi")));
  EXPECT_FALSE(text.contains(QStringLiteral("dati personali")));
  EXPECT_EQ(PdfImageCount(pdf), 2);  // Logo.bmp on each copy
}

// A file named Logo.bmp that is not a picture is passed over without any message box, and the
// sheet falls back to the drawn euro sign. The ISTAT line still prints its percent sign with
// nothing before it.
TEST_F(ReceiptPrint, AnEmptyCardPrintsTheFixedTextsAndAnUnreadableLogoTheEuroSign) {
  TfrmRicevute& card = OpenCard();
  card.clearForm();
  ASSERT_TRUE(WriteAll(folder.file(QStringLiteral("Logo.bmp")), QByteArray("not a picture")));
  const QString pdf = PrintFromCard(card, false, QStringLiteral("ricevuta-vuota.pdf"));
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Ricevuta d'affitto n.")));
  EXPECT_TRUE(text.contains(QStringLiteral("Data emissione:")));
  EXPECT_TRUE(text.contains(QStringLiteral("TOTALE:")));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("Perc\\. ISTAT su affitto:\\s+%")).match(text).hasMatch()) << text.toStdString();
  EXPECT_EQ(PdfImageCount(pdf), 0);
  EXPECT_TRUE(ui.boxes.empty());
}

// The first Stampa is answered with nullopt, which cancels the system print dialog; the receipt
// dialog still closes. The second closes through Annulla. unscripted staying 0 means no dialog
// opened beyond the two scripted ones.
TEST_F(ReceiptPrint, CancellingThePrintDialogClosesTheReceiptDialogAndAnnullaPrintsNothing) {
  TfrmRicevute& card = FilledCard();
  ui.printAnswers.push_back(std::nullopt);
  ui.dialogScripts.push_back([](QDialog& d) {
    static_cast<TfrmStampaRic&>(d).btnStampa->click();
    EXPECT_FALSE(d.isVisible());
  });
  card.command(QStringLiteral("Stampa"))->click();
  ui.dialogScripts.push_back([](QDialog& d) {
    static_cast<TfrmStampaRic&>(d).btnAnnulla->click();
    EXPECT_FALSE(d.isVisible());
  });
  card.command(QStringLiteral("Stampa"))->click();
  EXPECT_EQ(ui.unscripted, 0);
  EXPECT_TRUE(ui.boxes.empty());
}

// Two scripts are queued in the order the dialogs appear: the choice dialog, which has no copy
// option and whose button only shows the preview, and then the preview window itself.
TEST_F(ReceiptPrint, PreviewShowsTheLargeReceiptWithTheTotalWorkedOut) {
  TfrmRicevute& card = FilledCard();
  QString shown;
  ui.dialogScripts.push_back([](QDialog& d) {
    auto& dialog = static_cast<TfrmAnteprimaRic&>(d);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Anteprima di stampa"));
    EXPECT_EQ(dialog.btnStampa->text(), QStringLiteral("Mostra anteprima"));
    EXPECT_EQ(dialog.optUno, nullptr);
    // What the preview shows is the large receipt, filled from the card.
    const report::Report sheet = dialog.largeCopy();
    EXPECT_EQ(sheet.page.orientation, QPageLayout::Portrait);
    EXPECT_EQ(sheet.memo(QStringLiteral("txtTotale")).text(), QStringLiteral("313,23"));
    EXPECT_EQ(sheet.memo(QStringLiteral("txtNote")).text(), QStringLiteral("Saldo [DATE] <b>marzo</b> & {txtNumRic}"));
    dialog.btnStampa->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  ui.dialogScripts.push_back([](QDialog& d) { EXPECT_EQ(d.objectName(), QStringLiteral("frmAnteprima")); });
  card.command(QStringLiteral("Anteprima"))->click();
  EXPECT_EQ(card.fieldText(QStringLiteral("txtTotRicevuta")), QStringLiteral("313,23"));
  EXPECT_EQ(ui.dialogsShown, (QStringList{QStringLiteral("frmAnteprimaRic"), QStringLiteral("frmAnteprima")}));
  EXPECT_TRUE(ui.boxes.empty());
}

// Builds the dialogs directly, only to look at them; imgTemp is expected at 297 x 184 pixels. The
// one appended receipt gives the export dialog a row to show.
TEST_F(ReceiptPrint, TheDialogsAsTheyLook) {
  TfrmRicevute& card = OpenCard();
  TfrmStampaRic print(&card);
  print.show();
  QApplication::processEvents();
  EXPECT_FALSE(print.imgLogo->isVisible());
  EXPECT_EQ(print.imgTemp->pixmap().size(), QSize(297, 184));
  Shot(print, QStringLiteral("frmStampaRic"), false);
  TfrmAnteprimaRic preview(&card);
  preview.show();
  QApplication::processEvents();
  Shot(preview, QStringLiteral("frmAnteprimaRic"), false);
  ui.dialogScripts.push_back([](QDialog& d) {
    d.resize(d.size());
    Shot(d, QStringLiteral("frmExpRicevute"), false);
  });
  AppendReceipt({{"NumRic", QStringLiteral("1")}, {"CognomeLoc01", QStringLiteral("Rossi")}});
  card.command(QStringLiteral("Esporta"))->click();
}

// The export: the year named by the card, its receipts in file order.
TEST_F(ReceiptPrint, ExportWritesTheYearOfTheCardAsTheGridHoldsIt) {
  AppendReceipt({{"NumRic", QStringLiteral("1")},
                 {"Data", QStringLiteral("05/01/2026")},
                 {"DurataCon", QStringLiteral("4+4")},
                 {"CognomeLoc01", QStringLiteral("Rossi")},
                 {"NomeLoc01", QStringLiteral("")},
                 {"CognomeCon01", QStringLiteral("Bianchi")},
                 {"NomeCon01", QStringLiteral("Anna")},
                 {"Immobile", QStringLiteral("Via Po <3> & \"centro\"")},
                 {"Causale01", QStringLiteral("Canone")},
                 {"Importo01", QStringLiteral("315,00")},
                 {"Causale06", QStringLiteral("Riga sei")},
                 {"Importo06", QStringLiteral("1,00")},
                 {"TotRicevuta", QStringLiteral("316,00")},
                 {"Saldata", QStringLiteral("S\u00ec")}});
  AppendReceipt({{"NumRic", QStringLiteral("2")},
                 {"CognomeLoc01", QStringLiteral("Verdi")},
                 {"Importo05", QStringLiteral("-6,50")},
                 {"TotRicevuta", QStringLiteral("-6,50")},
                 {"Saldata", QStringLiteral("No")}});
  TfrmRicevute& card = OpenCard();
  std::vector<QStringList> shown;
  // Column 0 of the grid is never compared: the loops start at 1, leaving the 25 columns the
  // spreadsheet carries, so grid column c is CSV column c - 1.
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& dialog = static_cast<TfrmExpRicevute&>(d);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Esporta archivio ricevute d'affitto in Microsoft Excel"));
    EXPECT_EQ(dialog.panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    QAbstractItemModel* grid = dialog.grdRecords->model();
    ASSERT_EQ(grid->rowCount(), 2);
    ASSERT_EQ(grid->columnCount(), 26);
    EXPECT_EQ(grid->headerData(12, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Descrizione unit\u00e0 immobiliare"));
    // The landlord column joins surname, a blank and the empty first name, so it reads "Rossi ";
    // the rows collected below are trimmed before comparison.
    EXPECT_EQ(grid->index(0, dialog.gridColumn(QStringLiteral("colLocatore"))).data().toString(),
              QStringLiteral("Rossi "));
    // The six typable columns, and only they.
    for (int c = 1; c < 26; ++c) {
      // Column 13 and columns 21 to 25 are editable: six columns in all.
      const bool typable = c == 13 || c >= 21;
      EXPECT_EQ(bool(grid->flags(grid->index(0, c)) & Qt::ItemIsEditable), typable) << c;
    }
    // A note typed into the grid for receipt 2 must reach the file, showing that the export writes
    // the grid as edited and not the records as stored.
    grid->setData(grid->index(1, dialog.gridColumn(QStringLiteral("colNote"))), QStringLiteral("scritto a mano"),
                  Qt::EditRole);
    for (int r = 0; r < grid->rowCount(); ++r) {
      QStringList row;
      for (int c = 1; c < 26; ++c) row << Trim(grid->index(r, c).data().toString());
      shown.push_back(row);
    }
    // The first confirmation is accepted and the second refused; the empty opened list below shows
    // that nothing was opened after the export.
    ui.confirmAnswers = {true, false};
    dialog.cmdEsporta->click();
  });
  card.command(QStringLiteral("Esporta"))->click();
  EXPECT_EQ(ui.dialogsShown, QStringList{QStringLiteral("frmExpRicevute")});
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(ui.opened.empty());

  const QByteArray page = ReadAll(folder.file(QStringLiteral("Ricevute.xls")));
  ASSERT_FALSE(page.isEmpty());
  EXPECT_FALSE(page.contains('\n'));
  EXPECT_TRUE(page.contains("<x:Name>Riepilogo annuale ricevute</x:Name>"));
  for (const char* header : {"width=160>Ricevuta n.<", "width=180>Data stipula contratto<",
                             "width=180>Data registrazione<", "width=150>Importo 1<", "width=200>TOTALE RICEVUTA<",
                             "width=100>Saldata<"})
    EXPECT_TRUE(page.contains(header)) << header;
  EXPECT_FALSE(page.contains("Riga sei"));  // lines 6 to 8 are not exported
  // Two rows times six right-aligned cells (five amounts and the total) make 12.
  EXPECT_EQ(page.count("<td style=\"text-align: right;"), 12);  // five amounts and the total, per row

  // Everything after this point needs LibreOffice to read the file back; without it the test stops
  // here as skipped.
  if (domarel::testing::OfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir work;
  const QString csv = domarel::testing::ConvertWithOffice(folder.file(QStringLiteral("Ricevute.xls")),
                                                          QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                                                          work.path());
  ASSERT_FALSE(csv.isEmpty()) << "LibreOffice did not convert the file";
  const auto rows = domarel::testing::ParseCsv(QString::fromUtf8(ReadAll(csv)));
  // One header row and one row per receipt. Rows shorter than 25 cells are padded with empty cells
  // before comparison with the grid.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].size(), 25);
  EXPECT_EQ(rows[0][0], QStringLiteral("Ricevuta n."));
  EXPECT_EQ(rows[0][24], QStringLiteral("Saldata"));
  for (std::size_t r = 0; r < 2; ++r) {
    QStringList cells = rows[r + 1];
    while (cells.size() < 25) cells << QString();
    EXPECT_EQ(cells, shown[r]) << "row " << r + 1;
  }
  // CSV column 7 is grid column 8, the landlord, trimmed to "Rossi"; column 11 shows the markup
  // characters of the description kept as typed.
  EXPECT_EQ(rows[1][7], QStringLiteral("Rossi"));
  EXPECT_EQ(rows[1][11], QStringLiteral("Via Po <3> & \"centro\""));
  EXPECT_EQ(rows[1][23], QStringLiteral("316,00"));
  EXPECT_EQ(rows[1][24], QStringLiteral("S\u00ec"));
  EXPECT_EQ(rows[2][12], QStringLiteral("scritto a mano"));
  EXPECT_EQ(rows[2][22], QStringLiteral("-6,50"));
}

// First an empty year: the export creates the empty 2026.ric and writes the spreadsheet without
// any box. Then the card points at a year file in the system temp folder: the dialog reports
// itself incomplete, nothing is written and the archive failure message is shown.
TEST_F(ReceiptPrint, ExportOfAnEmptyYearOrAFileOutsideTheProgramFolder) {
  TfrmRicevute& card = OpenCard();
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& dialog = static_cast<TfrmExpRicevute&>(d);
    EXPECT_EQ(dialog.grdRecords->model()->rowCount(), 0);
    ui.confirmAnswers = {true, false};
    dialog.cmdEsporta->click();
  });
  card.command(QStringLiteral("Esporta"))->click();
  EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("2026.ric"))));  // created empty
  EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Ricevute.xls"))));
  EXPECT_TRUE(ui.boxes.empty());

  QFile::remove(folder.file(QStringLiteral("Ricevute.xls")));
  card.lblFile->setText(QDir::tempPath() + QStringLiteral("/2026.ric"));
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& dialog = static_cast<TfrmExpRicevute&>(d);
    EXPECT_FALSE(dialog.complete());
    ui.confirmAnswers = {true, false};
    dialog.cmdEsporta->click();
  });
  card.command(QStringLiteral("Esporta"))->click();
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Ricevute.xls"))));
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.last().text, msg::kArchiveFailure);
}

// The notice is a second configuration of the same tables: its own names,
// sizes and sentences, and a due date inside the fixed bold and italic text
// printed exactly as typed.
TEST(PaymentSlip, TheNoticeConfigurationPrintsItsDueDateLiterallyInBoldItalics) {
  // The lambda returns an empty string for any control not in the hash, through QHash::value.
  domarel::testing::TempProgramFolder folder;
  const QHash<QString, QString> card = {{QStringLiteral("txtNumAvv"), QStringLiteral(" 12 ")},
                                        {QStringLiteral("txtTotAvviso"), QStringLiteral("450,00")},
                                        {QStringLiteral("txtImpLettere"), QStringLiteral("QUATTROCENTOCINQUANTA")},
                                        {QStringLiteral("txtCents"), QStringLiteral("00")},
                                        {QStringLiteral("txtScadeRata"), QStringLiteral("<i>31/03/2026</b>")}};
  const SlipValues values = [&card](const QString& control) { return card.value(control); };

  // The notice layout has no receipt-number control, only its own txtNumAvv, placed at 103, 15.5
  // with size 90 x 4.8.
  report::Report large = LargeSlipReport(NoticeSlip());
  EXPECT_EQ(large.find(QStringLiteral("txtNumRic")), nullptr);
  EXPECT_EQ(large.memo(QStringLiteral("txtNumAvv")).geometry, QRectF(103, 15.5, 90, 4.8));
  EXPECT_TRUE(large.memo(QStringLiteral("txtData")).font.bold);
  EXPECT_EQ(large.shape(QStringLiteral("shpNumFatt")).geometry.height(), 14);
  // After filling, the fixed sentence is split into three runs; the due date, middle run, keeps
  // its tags as text and is bold italic, while the text before it is italic only.
  FillSlip(large, NoticeSlip().largeFill, QString(), values, QImage());
  const auto& runs = large.memo(QStringLiteral("titTitoli02")).runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, QStringLiteral("<i>31/03/2026</b>"));
  EXPECT_TRUE(runs[1].bold && runs[1].italic);
  EXPECT_TRUE(!runs[0].bold && runs[0].italic);

  const QString pdf = folder.file(QStringLiteral("avviso.pdf"));
  report::ExportReportPdf(large, pdf);
  const QString text = Squeeze(PdfText(pdf));
  EXPECT_TRUE(text.contains(QStringLiteral("Avviso di pagamento n. 12"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("il giorno <i>31/03/2026</b> scade la rata dell'importo di")));
  EXPECT_TRUE(text.contains(QStringLiteral("\u20ac 450,00 dicasi euro QUATTROCENTOCINQUANTA/00")));
  EXPECT_TRUE(text.contains(QStringLiteral("Firma del Locatore:")));
  EXPECT_TRUE(text.contains(QStringLiteral("Il presente documento costituisce quietanza")));

  // Both copies live in one report: the _A and _B suffixes select which copy's controls each
  // FillSlip call fills.
  report::Report two = TwinSlipReport(NoticeSlip());
  FillSlip(two, NoticeSlip().smallFill, QStringLiteral("_A"), values, QImage());
  FillSlip(two, NoticeSlip().smallFill, QStringLiteral("_B"), values, QImage());
  EXPECT_EQ(two.memo(QStringLiteral("txtNumAvv_B")).geometry, QRectF(216, 13, 65, 4.4));
  EXPECT_EQ(two.memo(QStringLiteral("titTitoli02_A")).text(),
            QStringLiteral("Conduttore che il giorno <i>31/03/2026</b> scade la rata dell'importo di"));
  EXPECT_FALSE(two.memo(QStringLiteral("titTitoli01_B")).font.italic);
}

}  // namespace
