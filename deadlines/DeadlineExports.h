#pragma once
// The deadline lists on the export frame: the imminent, daily and monthly
// views of the start panel, ordered by date and time, and the export of the
// whole year open on the card, in file order.

#include "ui/ExportDialog.h"
#include "common/ListSearch.h"

#include <QDate>

namespace domarel {

// The sort key of a deadline: month, day, hour and minutes, two digits each
// (MMddhhmm): characters 4-5 of the trimmed date, then the trimmed day,
// hours and minutes. Within one year its text order is the time order.
QString DeadlineSortKey(const Record& deadline);

// DeadlineSortKey appended to out.
void AppendDeadlineSortKey(const Record& deadline, QString& out);

// Which deadlines a view lists: the date (DataScadenza) of the day; the
// stored month name (Mese, letters A-Z without regard to case) and year
// (Anno) of the day's month. A selection is made once for its day and decided
// on each record's stored bytes.
class DaySelection {
 public:
  explicit DaySelection(const QDate& day);
  bool lists(const Record& deadline) const { return date_.in(deadline); }

 private:
  FieldEquals date_;
};

class MonthSelection {
 public:
  explicit MonthSelection(const QDate& day);
  bool lists(const Record& deadline) const { return valid_ && month_.in(deadline) && year_.in(deadline); }

 private:
  bool valid_;  // an invalid day names no month: nothing is listed
  FieldEquals month_;
  FieldEquals year_;
};

bool ListedOnDay(const Record& deadline, const QDate& day);
bool ListedInMonth(const Record& deadline, const QDate& day);

const ExportSpec& ImminentViewSpec();
const ExportSpec& DailyViewSpec();
const ExportSpec& MonthlyViewSpec();
const ExportSpec& YearExportSpec();

// The views: the year file of the current year (imminent) or of the day
// picked on the deadline page, the deadlines listed sorted by DeadlineSortKey.
class DeadlineView : public ExportDialog {
  Q_OBJECT
 public:
  // day: today (imminent view) or the day picked on the deadline page, read
  // once when the dialog is made.
  DeadlineView(QWidget* owner, const ExportSpec& spec, const QDate& day);

 protected:
  void appendCellText(int column, const Record& record, QString& out) const override;
  void afterFill() override;
  std::optional<QString> archivePath() const override;

  const QDate day_;
};

// The day picked in the deadline page's calendar.
QDate PickedDeadlineDay();

class TfrmExpImminenti : public DeadlineView {
  Q_OBJECT
 public:
  explicit TfrmExpImminenti(QWidget* owner);

 protected:
  bool lists(const Record& record) const override;
};

class TfrmExpGiornaliere : public DeadlineView {
  Q_OBJECT
 public:
  explicit TfrmExpGiornaliere(QWidget* owner) : TfrmExpGiornaliere(owner, PickedDeadlineDay()) {}
  TfrmExpGiornaliere(QWidget* owner, const QDate& day)
      : DeadlineView(owner, DailyViewSpec(), day), selection_(day) {}

 protected:
  bool lists(const Record& record) const override;

 private:
  const DaySelection selection_;
};

class TfrmExpMensili : public DeadlineView {
  Q_OBJECT
 public:
  explicit TfrmExpMensili(QWidget* owner) : TfrmExpMensili(owner, PickedDeadlineDay()) {}
  TfrmExpMensili(QWidget* owner, const QDate& day)
      : DeadlineView(owner, MonthlyViewSpec(), day), selection_(day) {}

 protected:
  bool lists(const Record& record) const override;

 private:
  const MonthSelection selection_;
};

// Every deadline of the year open on the card (its lblFile), in file order.
class TfrmExpScadenzario : public ExportDialog {
  Q_OBJECT
 public:
  explicit TfrmExpScadenzario(QWidget* owner) : ExportDialog(owner, YearExportSpec()) {}

 protected:
  std::optional<QString> archivePath() const override;
};

}  // namespace domarel
