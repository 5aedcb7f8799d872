#pragma once
// The spreadsheet export of a payment card's year: TfrmExpRicevute writes
// the receipts of the year open on frmRicevute to "Ricevute.xls"; the notices
// declare their twin the same way. The grid is filled from the year file the
// card names when the dialog is shown.

#include "ui/ExportDialog.h"

namespace domarel {

const ExportSpec& ReceiptExportSpec();

class PaymentExportDialog : public ExportDialog {
  Q_OBJECT
 public:
  // cardPage: the global card whose lblFile names the year file.
  PaymentExportDialog(QWidget* owner, const ExportSpec& spec, const char* cardPage);

 protected:
  std::optional<QString> archivePath() const override;

 private:
  const char* cardPage_;
};

class TfrmExpRicevute : public PaymentExportDialog {
  Q_OBJECT
 public:
  explicit TfrmExpRicevute(QWidget* owner);
};

// frmRicevute's Esporta.
void RegisterReceiptExport();

}  // namespace domarel
