#pragma once
// The notice's print and preview (TfrmStampaAvv, TfrmAnteprimaAvv) and its
// spreadsheet export (TfrmExpAvvisi, "Avvisi.xls"): the receipts' dialogs
// with the notice's configuration.

#include "receipts/PaymentExport.h"
#include "receipts/PaymentPrintDialogs.h"

namespace domarel {

const PaymentPrintConfig& NoticePrintConfig();
const ExportSpec& NoticeExportSpec();

class TfrmStampaAvv : public PaymentPrintDialog {
  Q_OBJECT
 public:
  explicit TfrmStampaAvv(QWidget* owner);
};

class TfrmAnteprimaAvv : public PaymentPrintDialog {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaAvv(QWidget* owner);
};

class TfrmExpAvvisi : public PaymentExportDialog {
  Q_OBJECT
 public:
  explicit TfrmExpAvvisi(QWidget* owner);
};

// frmAvvisi's Stampa, Anteprima and Esporta.
void RegisterNoticePrintAndExport();

}  // namespace domarel
