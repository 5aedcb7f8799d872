#pragma once
// The archive pickers: a criteria panel, a sorted result list of one line per
// record, the Trova box, the list print and the double-click that loads the
// chosen record into the page its token names. Landlord, tenant and property
// pickers are members of this one family, each declared as data.

#include "Forms.h"
#include "Widgets.h"
#include "common/Record.h"

#include <QListWidget>
#include <QPushButton>

#include <array>
#include <functional>
#include <vector>

namespace domarel {

struct PickerCriterion {
  const char* edit;     // criterion edit
  const char* caption;
  const char* frame;    // its highlight frame
  const char* field;    // record field compared
  const char* next = nullptr;  // the criterion Enter moves to; none: the next one
};

// What a double-click does with the chosen record for one token.
using PickerTarget = std::function<void(const Record& record, qint64 number)>;

struct PickerSpec {
  const char* name;     // "frmTrovaLocatori"
  const char* caption;
  const char* fileName;
  const RecordLayout* layout;
  std::array<PickerCriterion, 10> criteria;
  std::function<QString(const Record&)> listLine;
  const char* reportTitle;
  std::vector<std::pair<const char*, PickerTarget>> targets;  // tested in order
};

class PickerDialog : public Dialog {
  Q_OBJECT
 public:
  PickerDialog(QWidget* owner, const PickerSpec& spec);
  ~PickerDialog() override;

  QWidget* panAvvio;
  QWidget* panContainer;
  QLabel* lblConta;
  QLabel* lblAttendere;
  QPushButton* btnCerca;
  QPushButton* btnAnnulla;
  TEdit* txtTrova;
  QPushButton* btnTrova;
  QListWidget* lstRecords;
  QLabel* lblTrovate;
  QPushButton* btnChiudi;
  QPushButton* btnStampa;
  TEdit* criterion(int i) const { return criteria_[i]; }

  void btnCercaClick();
  void btnTrovaClick();
  void btnStampaClick();
  void lstRecordsDblClick();

  // The list lines in their order (tests and prints).
  QStringList lines() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const PickerSpec& spec_;
  std::array<TEdit*, 10> criteria_{};
};

// The text of the last Trova of a picker kind, emptied when one is shown.
QString& LastSearchText(const QString& pickerName);

}  // namespace domarel
