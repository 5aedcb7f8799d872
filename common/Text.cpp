/*
 * Locale-free text helpers: trimming, ASCII-only case handling, a strict dd/mm/yyyy check, 1-based
 * substring functions that clamp instead of failing, and single-pass "{name}" substitution.
 */
#include "Text.h"

namespace domarel {

// Codes of 32 or lower cover space, tab, line breaks and NUL; a non-breaking space (160) is kept.
QString Trim(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text.at(begin).unicode() <= 32) ++begin;
  while (end > begin && text.at(end - 1).unicode() <= 32) --end;
  return text.mid(begin, end - begin);
}

QString UpperAscii(const QString& text) {
  QString out = text;
  for (QChar& ch : out)
    if (ch.unicode() >= u'a' && ch.unicode() <= u'z') ch = QChar(static_cast<char16_t>(ch.unicode() - 32));
  return out;
}

bool IsAllDigits(const QString& text) {
  for (const QChar ch : text)
    if (ch.unicode() < u'0' || ch.unicode() > u'9') return false;
  return true;
}

// The slash and digit checks run first, so toInt never sees signs or blanks. The leap rule is
// Gregorian: 29/02/2000 passes, 29/02/1900 fails, and the year 0000 is rejected.
bool IsValidDate(const QString& text) {
  if (text.size() != 10 || text.at(2) != u'/' || text.at(5) != u'/') return false;
  const QString d = text.mid(0, 2), m = text.mid(3, 2), y = text.mid(6, 4);
  if (!IsAllDigits(d) || !IsAllDigits(m) || !IsAllDigits(y)) return false;
  const int day = d.toInt(), month = m.toInt(), year = y.toInt();
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int last = month == 2 && leap ? 29 : kDays[month - 1];
  return day <= last;
}

QString LeftStr(const QString& text, qsizetype n) { return n <= 0 ? QString() : text.left(n); }

QString MidStr(const QString& text, qsizetype start, qsizetype n) {
  if (n <= 0) return QString();
  // A start before 1 reduces n: MidStr("abcdef", -1, 4) keeps positions 1 and 2 and returns "ab".
  if (start < 1) {
    n += start - 1;
    start = 1;
    if (n <= 0) return QString();
  }
  return text.mid(start - 1, n);
}

QString RightStr(const QString& text, qsizetype n) { return n <= 0 ? QString() : text.right(n); }

namespace {
inline char16_t FoldAscii(char16_t c) { return c >= u'a' && c <= u'z' ? c - 32 : c; }
}  // namespace

bool ContainsAsciiCaseless(const QString& haystack, const QString& needle) {
  const qsizetype n = needle.size(), h = haystack.size();
  if (n == 0) return true;
  // Tries every start position, folding both sides with FoldAscii.
  for (qsizetype i = 0; i + n <= h; ++i) {
    qsizetype j = 0;
    while (j < n && FoldAscii(haystack.at(i + j).unicode()) == FoldAscii(needle.at(j).unicode())) ++j;
    if (j == n) return true;
  }
  return false;
}

QString FillPlaceholders(const QString& pattern, const std::function<QString(const QString& name)>& value) {
  QString out;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    // A "{" closes at the first "}" after it, and the scan resumes past that "}": "{a}{b" gives
    // value("a") followed by "{b".
    const qsizetype close = pattern.at(i) == u'{' ? pattern.indexOf(u'}', i) : -1;
    if (close < 0) {
      out += pattern.at(i);
      continue;
    }
    out += value(pattern.mid(i + 1, close - i - 1));
    i = close;
  }
  return out;
}

}  // namespace domarel
