#pragma once
// The rules of the deadline schedule that need no screen: the imminent
// window, the month names of the date drop-down and the date and time a
// saved deadline is given.

#include "common/Record.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace domarel {

// True when the deadline's notice window holds today: its date (DataScadenza,
// dd/mm/yyyy) less its notice days (GiorniPreavviso, a whole number) is not
// after today, and today is not after the date; both bounds count, in whole
// days. The flags play no part. A record whose date or notice days do not
// convert is never imminent.
bool IsImminentDeadline(const Record& deadline, const QDate& today);
// The same rule on the bytes of one stored deadline (DeadlineRecord layout).
bool IsImminentDeadline(const char* deadline, const QDate& today);

// "Gennaio" ... "Dicembre", as the month drop-down shows them.
const QStringList& MonthNames();
// The items of the day ("01"-"31"), hour ("00"-"23") and minute ("00"-"59")
// drop-downs.
const QStringList& DayItems();
const QStringList& HourItems();
const QStringList& MinuteItems();

// The month (1-12) a text names, compared trimmed and without regard to case
// ("MARZO" is March); nothing for any other text.
std::optional<int> MonthOfName(const QString& text);

// The date a saved deadline is given: day + "/" + two-digit month + "/" +
// year, from the trimmed texts ("05", "Marzo", "2024" give 05/03/2024);
// nothing when the month names no month. The result may name a day that does
// not exist (31/02/2024); the save checks it.
std::optional<QString> ComposeDeadlineDate(const QString& day, const QString& month, const QString& year);

// The appointment time: trimmed hours + ":" + trimmed minutes.
QString ComposeAppointmentTime(const QString& hours, const QString& minutes);

}  // namespace domarel

namespace domarel {

// What the start panel shows after looking through a year file.
enum class ImminentSignal {
  Present,     // at least one imminent deadline
  Absent,      // none (an empty or new file included)
  Unreadable,  // the file could not be opened or read: nothing is known
};

// Looks through the year file at path (created empty when missing) for
// imminent deadlines on `today`. A record whose date or notice days do not
// convert is not imminent and the rest are still looked at.
ImminentSignal CheckImminentDeadlines(const QString& path, const QDate& today);

}  // namespace domarel
