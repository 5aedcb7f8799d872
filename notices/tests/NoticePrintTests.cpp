// The notice printed, previewed and exported from the notice card: the
// receipts' dialogs over the notices' configuration. The printed sheet is
// read back with pdftotext: the due date typed inside the bold and italic
// sentence prints literally, tags included; "Avvisi.xls" is read back as a
// spreadsheet program reads it.
#include "notices/NoticePrint.h"
#include "notices/Notices.h"
#include "receipts/tests/PaymentCardTest.h"
#include "common/ArchiveFile.h"
#include "common/RecordLayouts.h"
#include "common/Text.h"
#include "common/testing/Files.h"
#include "common/testing/OfficeReader.h"
#include "common/testing/PdfReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using domarel::testing::PdfInfo;
using domarel::testing::PdfText;
using domarel::testing::ReadAll;

namespace domarel::testing {

extern const PaymentKind kNoticeKind;

namespace {

// pdftotext breaks lines and spaces out columns as the layout falls, so each run of white space
// becomes one space before sentences are looked up.
QString Squeeze(const QString& text) { return QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), " "); }

class NoticePrint : public PaymentCardTest {
 protected:
  // A notice on screen, never saved; its rent still being typed.
  PaymentCard& FilledCard() {
    // The due date carries tags, an ampersand and a bracketed word, to show they print as typed
    // rather than as markup or a placeholder.
    PaymentCard& card = Open();
    Fill(card);
    Set(card, "txtScadeRata", QStringLiteral("<b>31/03/2026</b> & [DATE]"));
    Set(card, "txtCausale01", QStringLiteral("Canone di marzo"));
    // Type leaves the amount still being entered, so the total stays 0,00 until printing works it
    // out.
    Type(card, "txtImporto01", QStringLiteral("315"));
    EXPECT_EQ(Get(card, "txtTotAvviso"), QStringLiteral("0,00"));
    return card;
  }
  QString Print(PaymentCard& card, bool two) {
    // Each layout prints to its own file, so the two-notice sheet does not overwrite the large
    // one.
    const QString pdf = folder.file(two ? QStringLiteral("avvisi-piccoli.pdf") : QStringLiteral("avviso-grande.pdf"));
    // The queued path answers the print request, so the sheet goes to a PDF.
    ui.printAnswers.push_back(pdf);
    ui.dialogScripts.push_back([two](QDialog& d) {
      auto& dialog = static_cast<TfrmStampaAvv&>(d);
      EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Stampa avviso di pagamento"));
      EXPECT_EQ(dialog.optUno->text(), QStringLiteral("Stampa un avviso grande su foglio A4."));
      EXPECT_EQ(dialog.optDue->text(), QStringLiteral("Stampa due avvisi piccoli su foglio A4."));
      // The large single notice stays chosen unless two small ones are asked for.
      if (two) dialog.optDue->click();
      dialog.btnStampa->click();
    });
    card.command(QStringLiteral("Stampa"))->click();
    // With DOMAREL_SHOTS set, the PDF is also copied there to be looked at.
    const QString dir = qEnvironmentVariable("DOMAREL_SHOTS");
    if (!dir.isEmpty()) QFile::copy(pdf, dir + u'/' + QFileInfo(pdf).fileName());
    return pdf;
  }
};

TEST_P(NoticePrint, TheDueDatePrintsLiterallyInsideTheSentenceOnBothTemplates) {
  PaymentCard& card = FilledCard();
  const QString large = Squeeze(PdfText(Print(card, false)));
  // The total was worked out from the amount being typed first.
  EXPECT_EQ(Get(card, "txtTotAvviso"), QStringLiteral("315,00"));
  // Only the print dialog was shown on the way.
  EXPECT_EQ(ui.dialogsShown, QStringList{QStringLiteral("frmStampaAvv")});
  for (const char* expected :
       {"Avviso di pagamento n. 7", "Data emissione: 05/03/2026",
        "il giorno <b>31/03/2026</b> & [DATE] scade la rata dell'importo di",
        "Con la presente, in riferimento al contratto di locazione di cui sopra, si comunica al Conduttore che",
        "a pagamento dei seguenti titoli:", "\u20ac 315,00 dicasi euro TRECENTOQUINDICI/00", "Firma del Locatore:",
        "Il presente documento costituisce quietanza di pagamento", "Canone di marzo"})
    EXPECT_TRUE(large.contains(QString::fromUtf8(expected))) << expected << "\n" << large.toStdString();
  // Neither the receipt's title nor its signature line for payment appears on the notice.
  EXPECT_FALSE(large.contains(QStringLiteral("Ricevuta")));
  EXPECT_FALSE(large.contains(QStringLiteral("Firma per quietanza")));

  const QString pdf = Print(card, true);
  // 842 x 595 points is an A4 sheet in landscape.
  EXPECT_TRUE(PdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")));
  const QString two = Squeeze(PdfText(pdf));
  // Both small copies carry the literal due date and the number. Only one is marked as the
  // tenant's copy, and the small template has no personal-data note.
  EXPECT_EQ(two.count(QStringLiteral("Conduttore che il giorno <b>31/03/2026</b> & [DATE] scade la rata")), 2)
      << two.toStdString();
  EXPECT_EQ(two.count(QStringLiteral("Avviso di pagamento n. 7")), 2);
  EXPECT_EQ(two.count(QStringLiteral("COPIA PER IL CONDUTTORE")), 1);
  EXPECT_FALSE(two.contains(QStringLiteral("dati personali")));
}

TEST_P(NoticePrint, PreviewShowsTheLargeNoticeWithItsDueDate) {
  PaymentCard& card = FilledCard();
  ui.dialogScripts.push_back([](QDialog& d) {
    auto& dialog = static_cast<TfrmAnteprimaAvv&>(d);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmAnteprimaAvv"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Anteprima di stampa"));
    // largeCopy gives the large notice report the preview shows, so its total is read without
    // printing.
    const report::Report sheet = dialog.largeCopy();
    EXPECT_EQ(sheet.memo(QStringLiteral("txtTotAvviso")).text().simplified(),
              QStringLiteral("\u20ac 315,00 dicasi euro TRECENTOQUINDICI/00"));
    // Printing from the preview opens the general preview dialog, handled by the next queued
    // script.
    dialog.btnStampa->click();
  });
  ui.dialogScripts.push_back([](QDialog& d) { EXPECT_EQ(d.objectName(), QStringLiteral("frmAnteprima")); });
  card.command(QStringLiteral("Anteprima"))->click();
  EXPECT_EQ(ui.dialogsShown, (QStringList{QStringLiteral("frmAnteprimaAvv"), QStringLiteral("frmAnteprima")}));
  // No message box appeared.
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_P(NoticePrint, ExportWritesTheDueDateInColumnSevenAndNoDuration) {
  {
    ArchiveFile file(ArchiveFile::FullPath{YearFile()}, PaymentNoticeRecord().recordSize());
    Record r(PaymentNoticeRecord());
    r.setText("NumAvv", QStringLiteral("A-1"));
    // The contract duration is filled to show that the notice export leaves that column out.
    r.setText("DurataCon", QStringLiteral("4+4 anni"));
    r.setText("ScadeRata", QStringLiteral("05/04/2026"));
    r.setText("CognomeLoc01", QStringLiteral("Rossi"));
    r.setText("Importo01", QStringLiteral("315,00"));
    r.setText("TotAvviso", QStringLiteral("315,00"));
    r.setText("Saldata", QStringLiteral("No"));
    file.append(r.bytes());
    file.close();
  }
  auto& card = Open();
  ui.dialogScripts.push_back([&](QDialog& d) {
    auto& dialog = static_cast<TfrmExpAvvisi&>(d);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmExpAvvisi"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Esporta archivio avvisi di pagamento in Microsoft Excel"));
    QAbstractItemModel* grid = dialog.grdRecords->model();
    ASSERT_EQ(grid->rowCount(), 1);
    // Grid column 7 and spreadsheet column 6 hold the same due date, so the grid counts one column
    // more before the fields.
    ASSERT_EQ(grid->columnCount(), 26);
    EXPECT_EQ(grid->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Scadenza rata"));
    EXPECT_EQ(grid->index(0, 7).data().toString(), QStringLiteral("05/04/2026"));
    EXPECT_EQ(grid->index(0, dialog.gridColumn(QStringLiteral("colTotAvviso"))).data().toString(),
              QStringLiteral("315,00"));
    // Only column 13 and columns 21 to 25 can be edited; column 0 is not checked.
    for (int c = 1; c < 26; ++c)
      EXPECT_EQ(bool(grid->flags(grid->index(0, c)) & Qt::ItemIsEditable), c == 13 || c >= 21) << c;
    // The first confirmation is accepted and the second declined.
    ui.confirmAnswers = {true, false};
    dialog.cmdEsporta->click();
  });
  card.command(QStringLiteral("Esporta"))->click();
  EXPECT_TRUE(ui.boxes.empty());
  const QString xls = folder.file(QStringLiteral("Avvisi.xls"));
  const QByteArray page = ReadAll(xls);
  ASSERT_FALSE(page.isEmpty());
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Ricevute.xls"))));
  EXPECT_TRUE(page.contains("<x:Name>Riepilogo annuale avvisi</x:Name>"));
  for (const char* header : {"width=160>Avviso n.<", "width=180>Scadenza rata<", "width=200>TOTALE AVVISO<",
                             "width=100>Saldato<"})
    EXPECT_TRUE(page.contains(header)) << header;
  // Neither the duration's header nor its value reaches the file.
  EXPECT_FALSE(page.contains("Durata contratto"));
  EXPECT_FALSE(page.contains("4+4 anni"));

  // Reading the file back as CSV needs LibreOffice; without it the test ends after the checks on
  // the raw file.
  if (OfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir work;
  const QString csv = ConvertWithOffice(xls, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), work.path());
  ASSERT_FALSE(csv.isEmpty()) << "LibreOffice did not convert the file";
  const auto rows = ParseCsv(QString::fromUtf8(ReadAll(csv)));
  // One header row and the single notice.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], QStringLiteral("Avviso n."));
  EXPECT_EQ(rows[0][6], QStringLiteral("Scadenza rata"));
  EXPECT_EQ(rows[1][0], QStringLiteral("A-1"));
  EXPECT_EQ(rows[1][6], QStringLiteral("05/04/2026"));
  // Column 23 holds the total and column 24 the paid flag.
  EXPECT_EQ(rows[1][23], QStringLiteral("315,00"));
  EXPECT_EQ(rows[1][24], QStringLiteral("No"));
}

TEST_P(NoticePrint, TheDialogsAsTheyLook) {
  // Runs only to take a screenshot, so it needs DOMAREL_SHOTS to name a folder.
  if (qEnvironmentVariable("DOMAREL_SHOTS").isEmpty()) GTEST_SKIP() << "DOMAREL_SHOTS not set";
  auto& card = Open();
  TfrmStampaAvv print(&card);
  print.show();
  // Pending events are processed so the dialog is laid out and painted before the shot.
  QApplication::processEvents();
  Shot(print, QStringLiteral("frmStampaAvv"), false);
}

INSTANTIATE_TEST_SUITE_P(Notices, NoticePrint, ::testing::Values(&kNoticeKind), KindName);

}  // namespace
}  // namespace domarel::testing
