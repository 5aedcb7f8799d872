/*
 * Sets up printing and export of payment notices on top of the shared payment machinery. One print
 * config serves both the print dialog and the preview, which differ only in the flag passed to
 * PaymentPrintDialog. The export spec is the receipts' spec, copied once and patched with the
 * notice's names, help text and columns. Registration binds the card's Esporta command to the
 * export dialog.
 */
#include "NoticePrint.h"

#include "common/RecordLayouts.h"
#include "ui/RecordCard.h"

#include <cstring>

namespace domarel {

const PaymentPrintConfig& NoticePrintConfig() {
  static const PaymentPrintConfig config{
      "frmAvvisi",
      NoticeSlip(),
      "frmStampaAvv",
      " Stampa avviso di pagamento",
      "frmAnteprimaAvv",
      " Anteprima di stampa",
      "Stampa un avviso grande su foglio A4.",
      "Stampa due avvisi piccoli su foglio A4.",
      "Avvisi",
  };
  return config;
}

TfrmStampaAvv::TfrmStampaAvv(QWidget* owner) : PaymentPrintDialog(owner, NoticePrintConfig(), false) {}

TfrmAnteprimaAvv::TfrmAnteprimaAvv(QWidget* owner) : PaymentPrintDialog(owner, NoticePrintConfig(), true) {}

const ExportSpec& NoticeExportSpec() {
  // The receipts' export with the notice's file, names and four columns of its own.
  static const ExportSpec spec = [] {
    // Starts from a copy of the receipt spec, so every setting not overwritten below stays as it
    // is for receipts, including any column not listed in changes.
    ExportSpec s = ReceiptExportSpec();
    s.name = "frmExpAvvisi";
    s.caption = " Esporta archivio avvisi di pagamento in Microsoft Excel";
    s.layout = &PaymentNoticeRecord();
    s.fileName = "Avvisi.xls";
    s.worksheet = "Riepilogo annuale avvisi";
    s.helpTopic = "Esportazione archivio avvisi di pagamento in Microsoft Excel.";
    // Replaces only the first help paragraph, so the receipt spec must have at least one.
    s.helpParagraphs.front() =
        "Il pulsante Esporta archivio consente di esportare tutti gli avvisi di pagamento emessi in un anno solare "
        "in un foglio di lavoro in formato XLS, che potr\u00e0 essere aperto con qualsiasi software in grado di "
        "gestire i fogli di calcolo (ad esempio, con Open Office, Libre Office o Microsoft Office).";
    const std::pair<const char*, ExportColumn> changes[] = {
        {"colNumRic", {"colNumRic", "Avviso n.", 160, true, "{txtNumAvv}", "Avviso n.", 160}},
        {"colDurataCon", {"colScadeRata", "Scadenza rata", 180, true, "{txtScadeRata}", "Scadenza rata", 180}},
        {"colTotRicevuta",
         {"colTotAvviso", "TOTALE AVVISO", 180, false, "{txtTotAvviso}", "TOTALE AVVISO", 200, true}},
        {"colSaldata", {"colSaldato", "Saldato", 100, false, "{chkSaldata}", "Saldato", 100}},
    };
    // Each column whose name matches a receipt name in changes is replaced whole; colTotRicevuta,
    // for example, becomes colTotAvviso with template {txtTotAvviso}. A listed name that no column
    // carries changes nothing.
    for (ExportColumn& column : s.columns)
      for (const auto& [receipt, notice] : changes)
        if (std::strcmp(column.name, receipt) == 0) column = notice;
    return s;
  }();
  return spec;
}

TfrmExpAvvisi::TfrmExpAvvisi(QWidget* owner) : PaymentExportDialog(owner, NoticeExportSpec(), "frmAvvisi") {}

void RegisterNoticePrintAndExport() {
  RegisterPaymentPrint<TfrmStampaAvv, TfrmAnteprimaAvv>(NoticePrintConfig());
  SetCardCommand(QStringLiteral("frmAvvisi"), QStringLiteral("Esporta"), [](RecordCard& card) {
    RunDialog<TfrmExpAvvisi>(&card, std::function<void(TfrmExpAvvisi&)>());
  });
}

}  // namespace domarel
