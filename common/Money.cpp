#include "Money.h"

#include "Text.h"

#include <limits>

namespace domarel {
namespace {

constexpr std::int64_t kPow10[] = {1, 10, 100, 1000, 10000};

}  // namespace

std::int64_t DivRoundHalfAway(__int128 numerator, __int128 denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const bool negative = numerator < 0;
  const __int128 magnitude = negative ? -numerator : numerator;
  const __int128 q = (magnitude * 2 + denominator) / (denominator * 2);
  return static_cast<std::int64_t>(negative ? -q : q);
}

std::optional<Money> Money::Parse(const QString& raw) {
  const QString text = Trim(raw);
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
    negative = text.at(i) == u'-';
    ++i;
  }
  __int128 whole = 0;
  __int128 fraction = 0;  // as ten-thousandths, with one guard digit kept apart
  int fractionDigits = 0;
  bool roundUp = false;
  bool anyDigit = false;
  bool comma = false;
  constexpr __int128 kLimit = static_cast<__int128>(std::numeric_limits<std::int64_t>::max() / kScale);
  for (; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    if (c == u',') {
      if (comma) return std::nullopt;
      comma = true;
      continue;
    }
    if (c < u'0' || c > u'9') return std::nullopt;
    anyDigit = true;
    const int digit = c - u'0';
    if (!comma) {
      whole = whole * 10 + digit;
      if (whole > kLimit) return std::nullopt;
    } else if (fractionDigits < kScaleDigits) {
      fraction = fraction * 10 + digit;
      ++fractionDigits;
    } else if (fractionDigits == kScaleDigits) {
      roundUp = digit >= 5;  // half away from zero: only the first dropped digit decides
      ++fractionDigits;
    }
  }
  if (!anyDigit) return std::nullopt;
  const int kept = fractionDigits > kScaleDigits ? kScaleDigits : fractionDigits;
  __int128 units = whole * kScale + fraction * kPow10[kScaleDigits - kept] + (roundUp ? 1 : 0);
  if (units > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
  return FromUnits(static_cast<std::int64_t>(negative ? -units : units));
}

Money Money::Rounded(int decimals) const {
  if (decimals >= kScaleDigits) return *this;
  if (decimals < 0) decimals = 0;
  const std::int64_t step = kPow10[kScaleDigits - decimals];
  return FromUnits(DivRoundHalfAway(units_, step) * step);
}

QString Money::ToText(int decimals) const {
  if (decimals < 0) decimals = 0;
  if (decimals > kScaleDigits) decimals = kScaleDigits;
  const std::int64_t step = kPow10[kScaleDigits - decimals];
  const std::int64_t scaled = DivRoundHalfAway(units_, step);
  const bool negative = scaled < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  const std::uint64_t div = static_cast<std::uint64_t>(kPow10[decimals]);
  QString out = QString::number(magnitude / div);
  if (decimals > 0) {
    out += u',';
    out += QString::number(magnitude % div).rightJustified(decimals, u'0');
  }
  return negative ? u'-' + out : out;
}

QString Money::ToShortestText() const {
  QString text = ToText(kScaleDigits);
  while (text.endsWith(u'0') && text.contains(u',')) text.chop(1);
  if (text.endsWith(u',')) text.chop(1);
  return text;
}

Money operator*(Money a, Money b) {
  return Money::FromUnits(DivRoundHalfAway(static_cast<__int128>(a.units_) * b.units_, Money::kScale));
}

Money Money::DividedBy(std::int64_t divisor) const { return FromUnits(DivRoundHalfAway(units_, divisor)); }

Money Money::DividedBy(Money divisor) const {
  return FromUnits(DivRoundHalfAway(static_cast<__int128>(units_) * kScale, divisor.units_));
}

QString NormalizeMoneyText(const QString& input) {
  QString t = Trim(input);
  if (!t.contains(u',')) t += QStringLiteral(",00");
  if (t == QStringLiteral(",")) t = QStringLiteral("0,00");
  if (t.startsWith(u',')) t.prepend(u'0');
  if (t.endsWith(u',')) t += QStringLiteral("00");
  if (t.size() >= 2 && t.at(t.size() - 2) == u',' && t.back().unicode() >= u'0' && t.back().unicode() <= u'9') t += u'0';
  return t;
}

QString MoneyTextOrZero(const QString& text) {
  const auto value = Money::Parse(text);
  return value ? value->ToText(2) : QStringLiteral("0,00");
}

}  // namespace domarel
