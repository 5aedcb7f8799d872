#pragma once
// The spreadsheet exports of the landlord and tenant archives, opened by the
// Excel command of their cards.

#include "ui/ExportDialog.h"

namespace domarel {

// The second and third paragraphs of the help of every archive export.
extern const char kExportHelpSecond[];
extern const char kExportHelpThird[];

const ExportSpec& LandlordExportSpec();
const ExportSpec& TenantExportSpec();

// TfrmExpLocatori writes "Locatori.xls", TfrmExpConduttori "Conduttori.xls".
class TfrmExpLocatori : public ExportDialog {
  Q_OBJECT
 public:
  explicit TfrmExpLocatori(QWidget* owner);
};

class TfrmExpConduttori : public ExportDialog {
  Q_OBJECT
 public:
  explicit TfrmExpConduttori(QWidget* owner);
};

// Wires the Excel command of the landlord and tenant cards to their exports.
void RegisterRegistryExports();

}  // namespace domarel
