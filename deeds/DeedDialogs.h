#pragma once
// The dialogs of the deed card: the sheet print, the search, the list of
// deeds still to be registered and the spreadsheet export; and the deed's
// list line and sheet, plain data and code without widgets.

#include "common/ListSearch.h"
#include "common/Record.h"
#include "common/report/Report.h"
#include "ui/ExportDialog.h"
#include "ui/Forms.h"
#include "ui/PickerDialog.h"

#include <QDateTime>
#include <QPushButton>

#include <array>

namespace domarel::deeds {

// The one-line text of a deed, declared as a table of pieces: name (40),
// "  Data: ", signing date (10), "  Firma 1: ", first signatory (28),
// "  Firma 2: ", second signatory (28), "  Scad. ", expiry date whole.
const ListLineFormat& DeedLineFormat();
QString DeedListLine(const Record& deed);

// The sheet "Scheda Atto": title, 25 rows of caption and value, footer.
inline constexpr int kDeedSheetRows = 25;
struct DeedSheetRow {
  const char* caption;
  const char* control;  // the card control the value memo is named after and filled from
};
const std::array<DeedSheetRow, kDeedSheetRows>& DeedSheetRows();
report::Report DeedSheetReport();
// Fills the sheet with the 25 values (trimmed here) and the footer.
void FillDeedSheet(report::Report& sheet, const std::array<QString, kDeedSheetRows>& values, const QDateTime& now);

// The print dialog: prints the deed on the card, then closes, also after a
// cancelled print dialog.
class TfrmStampaAtto : public Dialog {
  Q_OBJECT
 public:
  explicit TfrmStampaAtto(QWidget* owner);
  QLabel* imgStampante;
  QPushButton* btnAnnulla;
  QPushButton* btnStampa;
  void btnStampaClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

const PickerSpec& DeedPickerSpec();
class TfrmTrovaAtti : public PickerDialog {
  Q_OBJECT
 public:
  explicit TfrmTrovaAtti(QWidget* owner) : PickerDialog(owner, DeedPickerSpec()) {}
};

// The deeds whose "Da registrare" is ticked, filled when the dialog is made.
const PickerSpec& DeedsToRegisterSpec();
class TfrmDaRegistrare : public PickerDialog {
  Q_OBJECT
 public:
  explicit TfrmDaRegistrare(QWidget* owner);
  // Lists the deeds to register; false (a plain message shown) when the
  // archive cannot be read.
  bool fill();
};

const ExportSpec& DeedExportSpec();
class TfrmExpAtti : public ExportDialog {
  Q_OBJECT
 public:
  explicit TfrmExpAtti(QWidget* owner) : ExportDialog(owner, DeedExportSpec()) {}
};

}  // namespace domarel::deeds
