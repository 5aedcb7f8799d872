/*
 * Builds the text one import row writes into its control from a record: the row's kind picks which
 * of its named fields are read and how they are joined, and an empty optional leaves the control
 * as it is.
 */
#include "ImportRows.h"

namespace domarel {
namespace {

QString Part(const Record& record, const char* field) { return record.text(field); }

}  // namespace

std::optional<QString> ImportValue(const ImportRow& row, const Record& record, qint64 number) {
  const auto& f = row.fields;
  switch (row.kind) {
    case ImportKind::Field:
      return Part(record, f[0]);
    case ImportKind::NamePair:
      return Part(record, f[0]) + u' ' + Part(record, f[1]);
    case ImportKind::Address:
      return Part(record, f[0]) + u' ' + Part(record, f[1]) + u' ' + Part(record, f[2]);
    case ImportKind::Amount:
      return Part(record, f[0]) + u',' + Part(record, f[1]);
    case ImportKind::CompleteAmount: {
      const QString euros = Part(record, f[0]), cents = Part(record, f[1]);
      if (euros.isEmpty() && cents.isEmpty()) return QString();
      // A missing half is filled in: euros "12" with no cents gives "12,00", and cents "5" with no
      // euros gives "0,5".
      return (euros.isEmpty() ? QStringLiteral("0") : euros) + u',' + (cents.isEmpty() ? QStringLiteral("00") : cents);
    }
    case ImportKind::Flag: {
      const std::optional<bool> ticked = record.flag(record.layout().require(f[0]));
      // A flag that is neither yes nor no leaves the box as it is.
      if (!ticked) return std::nullopt;
      return *ticked ? kYes : kNo;
    }
    case ImportKind::RecordNumber:
      return QString::number(number);
    case ImportKind::Parcel:
      return Part(record, f[0]) + u'/' + Part(record, f[1]);
    case ImportKind::DurationLine:
      return Part(record, f[0]) + QStringLiteral(", dal ") + Part(record, f[1]) + QStringLiteral(" al ") +
             Part(record, f[2]) + u',';
  }
  // Reached only for a kind value outside the enumerators above, so the control is left unchanged.
  return std::nullopt;
}

}  // namespace domarel
