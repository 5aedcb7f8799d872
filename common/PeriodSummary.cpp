/*
 * Runs whole-file passes over an archive: ForEachArchiveRecord opens the file and its scan, and
 * the listing, period-summary and month-total passes are callbacks on it. Dates and totals are
 * read straight from a record's stored bytes (a length byte, then text), so no QString is built
 * per record. A date that is present but malformed, or a total that does not parse, is counted in
 * unreadable instead of being added.
 */
#include "PeriodSummary.h"

#include "ArchiveFile.h"
#include "ArchiveScan.h"

#include <algorithm>
#include <string_view>

namespace domarel {

void ForEachArchiveRecord(const QString& path, const RecordLayout& layout,
                          const std::function<void(const Record&, qint64)>& visit,
                          const std::function<void(qint64)>& counted) {
  ArchiveFile file(ArchiveFile::FullPath{path}, layout.recordSize());  // creates a missing file empty
  ArchiveScan scan(file, layout);
  // counted runs before the first visit, so callers can reserve their list once.
  if (counted) counted(scan.count());
  while (const Record* r = scan.next()) visit(*r, scan.number());
  file.close();
}

ListedLines ListArchive(const QString& path, const std::function<bool(const Record&)>& keep,
                        const ListLineFormat& listLine) {
  ListedLines listed;
  ForEachArchiveRecord(
      path, listLine.layout(),
      [&](const Record& r, qint64 n) {
        if (keep(r)) listed.add(listLine, r, n);
      },
      [&listed](qint64 count) { listed.reserve(count); });
  return listed;
}

namespace {

// The stored date of a record read from its bytes: nothing for an empty
// field (passed over), an invalid date for one that cannot be read.
struct Ymd {
  int year = 0, month = 0, day = 0;
  bool isValid() const { return QDate::isValid(year, month, day); }
};

// The length byte is clamped to the field width, and blanks and controls are trimmed. Example:
// "05/03/2024" gives year 2024, month 3, day 5; a malformed text gives the zeroed Ymd, which is
// never a valid date since month 0 is rejected.
std::optional<Ymd> RecordDate(const Record& r, int field) {
  const char* data = r.bytes().constData() + r.layout().offset(field);
  const char* begin = data + 1;
  const char* end = begin + std::min<int>(static_cast<unsigned char>(data[0]), r.layout().fields()[field].width);
  while (begin < end && static_cast<unsigned char>(*begin) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(end[-1]) <= 32) --end;
  if (begin == end) return std::nullopt;
  // The shape is checked before the digits, so every index read lies within the ten bytes.
  if (end - begin != 10 || begin[2] != '/' || begin[5] != '/') return Ymd{};
  int v[8], k = 0;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (begin[i] < '0' || begin[i] > '9') return Ymd{};
    v[k++] = begin[i] - '0';
  }
  return Ymd{v[4] * 1000 + v[5] * 100 + v[6] * 10 + v[7], v[2] * 10 + v[3], v[0] * 10 + v[1]};
}

// A stored amount, read from its bytes.
std::optional<Money> StoredAmount(const Record& r, int field) {
  const char* data = r.bytes().constData() + r.layout().offset(field);
  const int length = std::min<int>(static_cast<unsigned char>(data[0]), r.layout().fields()[field].width);
  return Money::Parse(std::string_view(data + 1, static_cast<std::size_t>(length)));
}

}  // namespace

std::optional<QDate> StoredDate(const QString& text) {
  const QString t = text.trimmed();
  if (t.size() != 10 || t.at(2) != u'/' || t.at(5) != u'/') return std::nullopt;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (t.at(i) < u'0' || t.at(i) > u'9') return std::nullopt;
  // Runs only after all eight digits are checked, so toInt never sees a non-digit.
  const QDate d(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.mid(0, 2).toInt());
  if (!d.isValid()) return std::nullopt;
  return d;
}

bool Period::contains(const QDate& date) const { return contains(date.year(), date.month()); }

bool Period::contains(int dateYear, int month) const {
  if (dateYear != year) return false;
  switch (kind) {
    case Kind::Year: return true;
    case Kind::Month: return month == index;
    // Example: months 4 to 6 give (3 to 5) / 3 + 1 = 2, the second quarter.
    case Kind::Quarter: return (month - 1) / 3 + 1 == index;
  }
  return false;
}

PeriodSummary SummarisePeriod(const QString& path, DatedTotalFields fields, const Period& period,
                              const ListLineFormat& listLine) {
  PeriodSummary s;
  ForEachArchiveRecord(path, listLine.layout(), [&](const Record& r, qint64 n) {
    const auto date = RecordDate(r, fields.date);
    if (!date) return;
    // Set for any dated record, even one outside the period or with an unreadable date.
    s.anyDated = true;
    if (!date->isValid()) {
      ++s.unreadable;
      return;
    }
    // The total is read only for records inside the period, so an unreadable total elsewhere is
    // not counted.
    if (!period.contains(date->year, date->month)) return;
    const auto amount = StoredAmount(r, fields.total);
    if (!amount) {
      ++s.unreadable;
      return;
    }
    s.total += *amount;
    s.listed.add(listLine, r, n);
  }, [&s](qint64 count) { s.listed.reserve(count); });
  return s;
}

MonthTotals TotalsByMonth(const QString& path, const RecordLayout& layout, DatedTotalFields fields, int year) {
  MonthTotals t;
  ForEachArchiveRecord(path, layout, [&](const Record& r, qint64) {
    const auto date = RecordDate(r, fields.date);
    if (!date) return;
    if (!date->isValid()) {
      ++t.unreadable;
      return;
    }
    if (date->year != year) return;
    const auto total = StoredAmount(r, fields.total);
    if (!total) {
      ++t.unreadable;
      return;
    }
    // A valid date has a month from 1 to 12, so the index stays within the array.
    t.months[date->month - 1] += *total;
  });
  return t;
}

QString SummaryTotalText(Money total) {
  // Example: 1234,56789 becomes "€ 1234,5679"; 5 becomes "€ 5,00".
  return QStringLiteral("\u20ac ") + NormalizeMoneyText(total.Rounded(4).ToShortestText());
}

}  // namespace domarel
