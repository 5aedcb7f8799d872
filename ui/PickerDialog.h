#pragma once
// The archive pickers: a criteria panel, a sorted result list of one line per
// record, the Trova box, the list print and the double-click that loads the
// chosen record into the page its token names. Landlord, tenant and property
// pickers are members of this one family, each declared as data.

#include "Forms.h"
#include "RecordList.h"
#include "Widgets.h"
#include "common/ListSearch.h"
#include "common/Record.h"

#include <QBoxLayout>
#include <QStackedLayout>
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
  bool wide = false;           // alone on its row, across both columns
};

// What a double-click does with the chosen record for one token.
using PickerTarget = std::function<void(const Record& record, qint64 number)>;

// The list dialogs of a year file share the picker's frame with a few named
// options: the lines kept in file order, a dialog that opens on its list
// rather than on criteria, the wording of its count and buttons.
struct PickerListOptions {
  bool fileOrder = false;  // lines in file order instead of sorted
  bool listOnly = false;   // no criteria panel: the list is given (setListed)
  const char* countLabel = "lblTrovate";  // nullptr: no count label
  const char* countText = "Il presente riepilogo contiene %1 schede.";
  bool loads = true;       // the double-click loads (and lblRigo03 says so)
  const char* printCaption = "Stampa";
  const char* closeName = "btnChiudi";
  const char* closeCaption = "Chiudi";
  bool emptyListInformation = false;  // Trova on an empty list: information box, not a plain message
  bool enterToTrova = true;           // Enter in the Trova box moves to its button
  int itemWidth = 1600;               // the least width of a line, so that long lines scroll sideways
};

struct PickerSpec {
  const char* name;     // "frmTrovaLocatori"
  const char* caption;
  const char* fileName;
  const RecordLayout* layout;
  std::array<PickerCriterion, 10> criteria;
  std::function<QString(const Record&)> listLine;
  const char* reportTitle;
  std::vector<std::pair<const char*, PickerTarget>> targets;  // tested in order; nullptr: any token
  PickerListOptions list = {};
};

class PickerDialog : public Dialog {
  Q_OBJECT
 public:
  PickerDialog(QWidget* owner, const PickerSpec& spec);
  ~PickerDialog() override;

  QWidget* panAvvio;
  QWidget* panContainer;
  QLabel* lblConta = nullptr;
  QLabel* lblAttendere = nullptr;
  QPushButton* btnCerca = nullptr;
  QPushButton* btnAnnulla = nullptr;
  TEdit* txtTrova;
  QPushButton* btnTrova;
  RecordList* lstRecords;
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

  // The year file the dialog reads, given when it opens; without it the
  // spec's file name in the program folder.
  void setArchivePath(const QString& path) { archivePath_ = path; }
  QString archivePath() const { return archivePath_; }
  // Fills the list with the listed records (and the count label).
  void setListed(ListedLines listed);
  // The count label, if the dialog has one.
  QLabel* countLabel() const { return lblTrovate; }

 protected:
  void showEvent(QShowEvent* event) override;
  // The print: title and lines (the summaries add their totals).
  virtual QString printTitle() const;
  virtual QStringList printLines() const { return lines(); }
  // Layout slots of the result panel: above the Trova box, and below the count.
  QBoxLayout* resultTop() const { return resultTop_; }
  QBoxLayout* resultFoot() const { return resultFoot_; }
  QStackedLayout* panels() const { return stack_; }
  const PickerSpec& spec() const { return spec_; }

 private:
  QString archivePathOrDefault() const;
  void buildCriteria();

  const PickerSpec& spec_;
  QString archivePath_;
  QBoxLayout* resultTop_ = nullptr;
  QBoxLayout* resultFoot_ = nullptr;
  QStackedLayout* stack_ = nullptr;
  std::array<TEdit*, 10> criteria_{};
};

// The text of the last Trova of a picker kind, emptied when one is shown.
QString& LastSearchText(const QString& pickerName);

}  // namespace domarel
