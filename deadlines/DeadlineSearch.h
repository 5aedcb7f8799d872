#pragma once
// The deadline search TfrmTrovaScadenzario and the three lists of deadlines
// in a state (payments to make, payments made, appointments to confirm), all
// members of the picker family over the open year's file, and the one-line
// text of a deadline they list.

#include "common/ListSearch.h"
#include "ui/PickerDialog.h"

namespace domarel {

// The list line of a deadline: reason and property cut to 30, date, time,
// tenant cut to 28 and the whole landlord.
const ListLineFormat& DeadlineLineFormat();
inline QString DeadlineListLine(const Record& deadline) { return DeadlineLineFormat().build(deadline); }

const PickerSpec& DeadlineSearchSpec();

// The search; the card's Trova writes the token "Scadenzario" into it.
class TfrmTrovaScadenzario : public PickerDialog {
  Q_OBJECT
 public:
  explicit TfrmTrovaScadenzario(QWidget* owner) : PickerDialog(owner, DeadlineSearchSpec()) {}
};

// A list of the deadlines whose flag field holds exactly value.
struct DeadlineState {
  const char* name;     // the dialog
  const char* caption;
  const char* field;    // "Effettuato" or "DaConfermare"
  const char* value;    // "Sì" or "No"
  const char* title;    // of the print
};
extern const DeadlineState kToPay, kPaid, kToConfirm;

// The records of the year file at path in the state, sorted by line. A file
// that fails part way leaves in `listed` the records read before the failure
// and throws ArchiveError.
void ListDeadlinesInState(const QString& path, const DeadlineState& state, ListedLines& listed);

// One list-only design: filled when shown, no criteria, token or count.
class DeadlineStateList : public PickerDialog {
  Q_OBJECT
 public:
  DeadlineStateList(QWidget* owner, const DeadlineState& state);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const DeadlineState& state_;
};

// The three instances; the names say the opposite of what they list.
class TfrmConfermati : public DeadlineStateList {  // payments NOT made
  Q_OBJECT

 public:
  explicit TfrmConfermati(QWidget* owner) : DeadlineStateList(owner, kToPay) {}
};
class TfrmNonConfermati : public DeadlineStateList {  // payments made
  Q_OBJECT

 public:
  explicit TfrmNonConfermati(QWidget* owner) : DeadlineStateList(owner, kPaid) {}
};
class TfrmDaConfermare : public DeadlineStateList {
  Q_OBJECT

 public:
  explicit TfrmDaConfermare(QWidget* owner) : DeadlineStateList(owner, kToConfirm) {}
};

// Wires the card's Trova, DaEffettuare, Effettuate and DaConfermare.
void RegisterDeadlineSearch();

}  // namespace domarel
