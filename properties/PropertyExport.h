#pragma once
// The spreadsheet export of the properties archive, opened by the Excel
// command of the property card.

#include "ui/ExportDialog.h"

namespace domarel {

const ExportSpec& PropertyExportSpec();

// TfrmExpImmobili writes "Immobili.xls".
class TfrmExpImmobili : public ExportDialog {
  Q_OBJECT
 public:
  explicit TfrmExpImmobili(QWidget* owner);
};

// Wires the Excel command of the property card to its export.
void RegisterPropertyExport();

}  // namespace domarel
