/*
 * Decides whether a stored deadline's notice window holds a given day, and gives the fixed
 * drop-down items and the composed date and time texts of the deadline card. IsImminentDeadline
 * finds the date and notice fields by layout offset and first tries a byte-level parse of the
 * usual form. If that does not apply, it converts the archive strings and passes them to
 * IsImminent. CheckImminentDeadlines scans a whole year file with that test. The item lists and
 * the field indices are function-local statics built on the first call.
 */
#include "DeadlineRules.h"

#include "common/ArchiveFile.h"
#include "common/ArchiveScan.h"
#include "common/RecordLayouts.h"
#include "common/Text.h"


#include <string_view>

namespace domarel {
namespace {

QStringList Numbers(int from, int to) {
  QStringList items;
  // Zero-padded to at least two digits: Numbers(1, 3) gives "01", "02", "03".
  for (int i = from; i <= to; ++i) items << QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
  return items;
}

// The stored bytes of an archive string, trimmed of characters up to 32
// (the same in Windows-1252 as in the text read).
std::string_view StoredText(const char* field, int width) {
  // The first byte holds the stored length; it is capped at width, so the view covers at most
  // width bytes after the length byte.
  int length = static_cast<unsigned char>(field[0]);
  if (length > width) length = width;
  std::string_view text(field + 1, static_cast<std::size_t>(length));
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
  return text;
}

// The window rule on the two texts it reads.
bool IsImminent(const QString& date, const QString& noticeDays, const QDate& today) {
  if (!IsValidDate(date)) return false;
  bool ok = false;
  const int notice = noticeDays.toInt(&ok);
  // An empty or non-integer notice text is never imminent.
  if (!ok) return false;
  const QDate day = QDate::fromString(date, QStringLiteral("dd/MM/yyyy"));
  // A notice of 5 on 10/03/2024 covers 5 to 10 March, both days included; a negative notice puts
  // the start after the date, so no day qualifies.
  return day.isValid() && day.addDays(-notice) <= today && today <= day;
}

}  // namespace

bool IsImminentDeadline(const Record& deadline, const QDate& today) {
  return IsImminentDeadline(deadline.bytes().constData(), today);
}

bool IsImminentDeadline(const char* deadline, const QDate& today) {
  // The layout and both field indices are looked up once, on the first call, and reused for every
  // record after that.
  static const RecordLayout& layout = DeadlineRecord();
  static const int date = layout.require("DataScadenza"), notice = layout.require("GiorniPreavviso");
  const char* dateField = deadline + layout.offset(date);
  const char* noticeField = deadline + layout.offset(notice);
  // The common case straight from the bytes: a dd/mm/yyyy date and notice
  // days in digits. Anything else goes through the texts.
  const std::string_view d = StoredText(dateField, layout.fields()[date].width);
  const std::string_view n = StoredText(noticeField, layout.fields()[notice].width);
  // Accepts only non-empty text made entirely of digits and gives -1 otherwise, so a sign or an
  // inner space sends the record down the text path.
  const auto digits = [](std::string_view s) {
    int value = 0;
    for (const char c : s) {
      if (c < '0' || c > '9') return -1;
      value = value * 10 + (c - '0');
    }
    return s.empty() ? -1 : value;
  };
  const int days = digits(n);
  // Takes the fast path only for a ten-character date with slashes at positions 2 and 5 and an
  // all-digit notice; "5/3/2024" or a notice of "-1" are decided by IsImminent.
  if (d.size() == 10 && d[2] == '/' && d[5] == '/' && days >= 0) {
    const int day = digits(d.substr(0, 2)), month = digits(d.substr(3, 2)), year = digits(d.substr(6, 4));
    // A non-digit day, month or year ends the test here as not imminent, without trying the text
    // path.
    if (day < 0 || month < 0 || year < 0) return false;
    const QDate when(year, month, day);
    // Impossible days such as 31/02/2024 fail isValid and are never imminent.
    if (year < 1 || !when.isValid()) return false;
    // Subtracting the notice from the Julian day number avoids building a second date; the same
    // inclusive window as IsImminent.
    return when.toJulianDay() - days <= today.toJulianDay() && today <= when;
  }
  return IsImminent(ReadArchiveString(dateField, layout.fields()[date].width),
                    ReadArchiveString(noticeField, layout.fields()[notice].width), today);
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
  // The whole trimmed name must match, so "Mar" names no month.
  const QString wanted = Trim(text).toLower();
  for (int m = 0; m < MonthNames().size(); ++m)
    if (wanted == MonthNames()[m].toLower()) return m + 1;
  return std::nullopt;
}

std::optional<QString> ComposeDeadlineDate(const QString& day, const QString& month, const QString& year) {
  const auto m = MonthOfName(month);
  if (!m) return std::nullopt;
  // The day is trimmed but not padded: " 5 ", "marzo", "2024" give "5/03/2024".
  return Trim(day) + QStringLiteral("/%1/").arg(*m, 2, 10, QChar(u'0')) + Trim(year);
}

QString ComposeAppointmentTime(const QString& hours, const QString& minutes) {
  // No padding or checking: "9" and "5" give "9:5".
  return Trim(hours) + u':' + Trim(minutes);
}


ImminentSignal CheckImminentDeadlines(const QString& path, const QDate& today) {
  try {
    // Opened as an archive: a missing year file is made, empty. The whole
    // file is read at every showing, looking only at the date and the notice
    // days of each record.
    ArchiveFile file(ArchiveFile::FullPath{path}, DeadlineRecord().recordSize());
    // An ArchiveError from opening the file or from any read gives Unreadable, even after some
    // records were looked at.
    ArchiveScan scan(file, DeadlineRecord());
    while (const Record* deadline = scan.next())
      if (IsImminentDeadline(*deadline, today)) return ImminentSignal::Present;
    file.close();
  } catch (const ArchiveError&) {
    return ImminentSignal::Unreadable;
  }
  return ImminentSignal::Absent;
}

}  // namespace domarel
