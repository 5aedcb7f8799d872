#include "PeriodSummary.h"

#include "ArchiveFile.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace domarel {

void ForEachArchiveRecord(const QString& path, const RecordLayout& layout,
                          const std::function<void(const Record&, qint64)>& visit) {
  const int size = layout.recordSize();
  qint64 count = 0;
  {
    ArchiveFile file(ArchiveFile::FullPath{path}, size);  // creates a missing file empty
    count = file.count();
    file.close();
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw ArchiveError("cannot read " + path.toStdString());
  // Sequential reads of whole blocks of records.
  constexpr qint64 kBlock = 256;
  QByteArray block;
  Record record(layout);
  for (qint64 first = 1; first <= count; first += kBlock) {
    const qint64 n = std::min(kBlock, count - first + 1);
    block.resize(n * size);
    if (file.read(block.data(), block.size()) != block.size()) throw ArchiveError("short read " + path.toStdString());
    for (qint64 i = 0; i < n; ++i) {
      std::memcpy(record.bytes().data(), block.constData() + i * size, size);
      visit(record, first + i);
    }
  }
}

std::vector<ListedRecord> ListArchive(const QString& path, const RecordLayout& layout,
                                      const std::function<bool(const Record&)>& keep,
                                      const std::function<QString(const Record&)>& listLine) {
  std::vector<ListedRecord> listed;
  ForEachArchiveRecord(path, layout, [&](const Record& r, qint64 n) {
    if (keep(r)) listed.push_back({listLine(r), n});
  });
  return listed;
}

std::optional<QDate> StoredDate(const QString& text) {
  const QString t = text.trimmed();
  if (t.size() != 10 || t.at(2) != u'/' || t.at(5) != u'/') return std::nullopt;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (t.at(i) < u'0' || t.at(i) > u'9') return std::nullopt;
  const QDate d(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.mid(0, 2).toInt());
  if (!d.isValid()) return std::nullopt;
  return d;
}

bool Period::contains(const QDate& date) const {
  if (date.year() != year) return false;
  switch (kind) {
    case Kind::Year: return true;
    case Kind::Month: return date.month() == index;
    case Kind::Quarter: return (date.month() - 1) / 3 + 1 == index;
  }
  return false;
}

PeriodSummary SummarisePeriod(const QString& path, const RecordLayout& layout, DatedTotalFields fields,
                              const Period& period, const std::function<QString(const Record&)>& listLine) {
  PeriodSummary s;
  ForEachArchiveRecord(path, layout, [&](const Record& r, qint64 n) {
    const QString dateText = r.text(fields.date);
    if (dateText.isEmpty()) return;
    s.anyDated = true;
    const auto date = StoredDate(dateText);
    if (!date) {
      ++s.unreadable;
      return;
    }
    if (!period.contains(*date)) return;
    const auto total = Money::Parse(r.text(fields.total));
    if (!total) {
      ++s.unreadable;
      return;
    }
    s.total += *total;
    s.listed.push_back({listLine(r), n});
  });
  return s;
}

MonthTotals TotalsByMonth(const QString& path, const RecordLayout& layout, DatedTotalFields fields, int year) {
  MonthTotals t;
  ForEachArchiveRecord(path, layout, [&](const Record& r, qint64) {
    const QString dateText = r.text(fields.date);
    if (dateText.isEmpty()) return;
    const auto date = StoredDate(dateText);
    if (!date) {
      ++t.unreadable;
      return;
    }
    if (date->year() != year) return;
    const auto total = Money::Parse(r.text(fields.total));
    if (!total) {
      ++t.unreadable;
      return;
    }
    t.months[date->month() - 1] += *total;
  });
  return t;
}

QString SummaryTotalText(Money total) {
  return QStringLiteral("\u20ac ") + NormalizeMoneyText(total.Rounded(4).ToShortestText());
}

}  // namespace domarel
