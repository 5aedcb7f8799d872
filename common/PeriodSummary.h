#pragma once
// Whole-year passes over a file of dated documents (receipts, payment
// notices): the records of a period with the exact sum of their totals, the
// twelve month totals of a year, and any list of the records a test keeps.
// A record's period is its stored date read as dd/mm/yyyy; a record whose
// stored date or total cannot be read never joins a total: it is counted in
// `unreadable`, so the caller can say so. No widgets.

#include "ListSearch.h"
#include "Money.h"
#include "Record.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace domarel {

// One pass (the archive scan) over every record of the archive file at path, in file order,
// creating the file empty when it is missing. visit gets each record and its
// 1-based number; counted, when given, the number of records before the
// first. Throws ArchiveError.
void ForEachArchiveRecord(const QString& path, const RecordLayout& layout,
                          const std::function<void(const Record&, qint64)>& visit,
                          const std::function<void(qint64)>& counted = {});

// The records of the file that keep() accepts, in file order, each with the
// line the format writes and its number. Throws ArchiveError.
ListedLines ListArchive(const QString& path, const std::function<bool(const Record&)>& keep,
                        const ListLineFormat& listLine);

// A stored date: exactly "dd/mm/yyyy" naming a real day; nothing otherwise.
std::optional<QDate> StoredDate(const QString& text);

// A calendar year, or one month (1-12) or quarter (1-4) of it.
struct Period {
  enum class Kind { Year, Month, Quarter };
  Kind kind = Kind::Year;
  int year = 0;
  int index = 0;  // the month or the quarter
  bool contains(const QDate& date) const;
  bool contains(int dateYear, int month) const;
};

// The fields a pass reads: the document's date and its total.
struct DatedTotalFields {
  int date;
  int total;
};

struct PeriodSummary {
  ListedLines listed;  // the documents of the period, file order
  Money total;         // the exact sum of their stored totals
  int unreadable = 0;  // dated records skipped: date or total unreadable
  bool anyDated = false;  // the file holds a record with a date
};

// The documents of the period with the sum of their totals. Records without
// a date are passed over; a record whose date is not a real dd/mm/yyyy day,
// or one of the period whose total does not read as an amount, is skipped
// and counted. Throws ArchiveError.
// Each listed document's line is the one the format writes.
PeriodSummary SummarisePeriod(const QString& path, DatedTotalFields fields, const Period& period,
                              const ListLineFormat& listLine);

struct MonthTotals {
  std::array<Money, 12> months{};
  int unreadable = 0;  // as in PeriodSummary
};

// The sum of the totals of each month of the year. Throws ArchiveError.
MonthTotals TotalsByMonth(const QString& path, const RecordLayout& layout, DatedTotalFields fields, int year);

// The total as a summary shows it: rounded to four decimals, written in its
// shortest form and completed to at least two decimals, after "€ ".
QString SummaryTotalText(Money total);

}  // namespace domarel
