#include "DeadlineRules.h"

#include "common/Text.h"

namespace domarel {
namespace {

QStringList Numbers(int from, int to) {
  QStringList items;
  for (int i = from; i <= to; ++i) items << QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
  return items;
}

}  // namespace

bool IsImminentDeadline(const Record& deadline, const QDate& today) {
  const QString date = deadline.text("DataScadenza");
  if (!IsValidDate(date)) return false;
  bool ok = false;
  const int notice = deadline.text("GiorniPreavviso").toInt(&ok);
  if (!ok) return false;
  const QDate day = QDate::fromString(date, QStringLiteral("dd/MM/yyyy"));
  return day.isValid() && day.addDays(-notice) <= today && today <= day;
}

const QStringList& MonthNames() {
  static const QStringList names = {
      QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),     QStringLiteral("Aprile"),
      QStringLiteral("Maggio"),  QStringLiteral("Giugno"),   QStringLiteral("Luglio"),    QStringLiteral("Agosto"),
      QStringLiteral("Settembre"), QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
  return names;
}

const QStringList& DayItems() {
  static const QStringList items = Numbers(1, 31);
  return items;
}

const QStringList& HourItems() {
  static const QStringList items = Numbers(0, 23);
  return items;
}

const QStringList& MinuteItems() {
  static const QStringList items = Numbers(0, 59);
  return items;
}

std::optional<int> MonthOfName(const QString& text) {
  const QString wanted = Trim(text).toLower();
  for (int m = 0; m < MonthNames().size(); ++m)
    if (wanted == MonthNames()[m].toLower()) return m + 1;
  return std::nullopt;
}

std::optional<QString> ComposeDeadlineDate(const QString& day, const QString& month, const QString& year) {
  const auto m = MonthOfName(month);
  if (!m) return std::nullopt;
  return Trim(day) + QStringLiteral("/%1/").arg(*m, 2, 10, QChar(u'0')) + Trim(year);
}

QString ComposeAppointmentTime(const QString& hours, const QString& minutes) {
  return Trim(hours) + u':' + Trim(minutes);
}

}  // namespace domarel

#include "common/ArchiveFile.h"
#include "common/RecordLayouts.h"

namespace domarel {

ImminentSignal CheckImminentDeadlines(const QString& path, const QDate& today) {
  try {
    ArchiveFile file(ArchiveFile::FullPath{path}, DeadlineRecord().recordSize());
    Record record(DeadlineRecord());
    bool found = false;
    for (qint64 n = 1, count = file.count(); n <= count && !found; ++n) {
      file.read(n, record.bytes());
      found = IsImminentDeadline(record, today);
    }
    file.close();
    return found ? ImminentSignal::Present : ImminentSignal::Absent;
  } catch (const ArchiveError&) {
    return ImminentSignal::Unreadable;
  }
}

}  // namespace domarel
