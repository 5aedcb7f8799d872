#pragma once
// Small text helpers shared by every form and document.

#include <QString>

#include <functional>

namespace domarel {

// Removes every leading and trailing character whose code is 32 or lower.
QString Trim(const QString& text);

// Turns only a-z into A-Z; accented and all other characters keep their case.
QString UpperAscii(const QString& text);

// True when every character is 0-9 (also for the empty text).
bool IsAllDigits(const QString& text);

// True for exactly dd/mm/yyyy (two-digit day and month, four-digit year)
// naming a day that exists in the Gregorian calendar.
bool IsValidDate(const QString& text);

// First n characters; n characters from the 1-based position start; last n.
// Out-of-range arguments give the part that exists, never an error.
QString LeftStr(const QString& text, qsizetype n);
QString MidStr(const QString& text, qsizetype start, qsizetype n);
QString RightStr(const QString& text, qsizetype n);

// Case-insensitive for the letters A-Z only; every other character exactly.
bool ContainsAsciiCaseless(const QString& haystack, const QString& needle);

// Puts value(name) in the place of every "{name}" in pattern, in one pass, so
// a value put in is never read as a pattern itself. A "{" with no "}" after it
// stays as it is.
QString FillPlaceholders(const QString& pattern, const std::function<QString(const QString& name)>& value);

}  // namespace domarel
