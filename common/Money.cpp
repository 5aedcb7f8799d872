/*
 * Implements parsing, rounding, formatting and arithmetic of Money, whose value is a signed count
 * of 10^-14 units in an __int128. A product or quotient of two amounts can need more than 128
 * bits, so MulWide forms the full 256-bit product and DivRoundWide divides it back down, rounding
 * half away from zero once at the end. One parser template serves both UTF-16 text and single-byte
 * stored text.
 */
#include "Money.h"

#include "Text.h"

#include <type_traits>

namespace domarel {
namespace {

using U128 = unsigned __int128;

// Ten to the n by repeated multiplication; callers pass 0 to 14, and an n of zero or below gives
// 1.
constexpr Money::Units Pow10(int n) {
  Money::Units p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Negates in unsigned arithmetic, so the most negative value still yields its magnitude 2^127
// without signed overflow.
U128 Magnitude(__int128 v) { return v < 0 ? U128{0} - static_cast<U128>(v) : static_cast<U128>(v); }

// An unsigned 256-bit number, enough for the product of two amounts.
struct U256 {
  U128 hi = 0, lo = 0;
};

// Schoolbook multiplication on 64-bit halves: each partial product fits 128 bits, and middle
// (under 3·2^64) gathers the carry out of p00 with the low cross halves before carrying into hi.
// Example: 2^64 times 2^64 leaves only p11 = 1, giving hi 1, lo 0.
U256 MulWide(U128 a, U128 b) {
  const U128 mask = ~std::uint64_t{0};
  const U128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
  const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const U128 middle = (p00 >> 64) + (p01 & mask) + (p10 & mask);
  U256 r;
  r.lo = (middle << 64) | (p00 & mask);
  r.hi = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
  return r;
}

// num / den rounded half away from zero, as a magnitude no larger than the
// amount range; den is not zero and below 2^127.
U128 DivRoundWide(U256 num, U128 den) {
  U128 qhi = 0, qlo = 0, rem = 0;
  // Restoring long division one bit at a time from the top; rem stays below den, and den below
  // 2^127 keeps rem << 1 from losing a bit.
  for (int bit = 255; bit >= 0; --bit) {
    const U128 word = bit >= 128 ? num.hi : num.lo;
    rem = (rem << 1) | ((word >> (bit & 127)) & 1);
    const bool set = rem >= den;
    if (set) rem -= den;
    if (bit >= 128) qhi |= U128{set} << (bit - 128);
    else qlo |= U128{set} << bit;
  }
  // rem >= den - rem tests 2·rem >= den without overflow; the carry into qhi covers qlo wrapping.
  if (rem >= den - rem && ++qlo == 0) ++qhi;
  if (qhi != 0 || qlo > static_cast<U128>(Money::kMaxUnits)) throw std::overflow_error("amount out of range");
  return qlo;
}

Money Signed(U128 magnitude, bool negative) {
  const auto v = static_cast<Money::Units>(magnitude);
  return Money::FromUnits(negative ? -v : v);
}

// Writes digits from the right end; 40 bytes exceed the 39 digits of the largest 128-bit value,
// and the do-while makes zero give "0".
QString Digits(U128 v) {
  char buffer[40];
  int at = sizeof buffer;
  do {
    buffer[--at] = static_cast<char>('0' + static_cast<int>(v % 10));
    v /= 10;
  } while (v != 0);
  return QString::fromLatin1(buffer + at, static_cast<qsizetype>(sizeof buffer) - at);
}

}  // namespace

// Works on magnitudes so rounding is symmetric. Example: -7 / 2 gives q 3, r 1, and 1 >= 1 rounds
// to 4, returned as -4. A quotient magnitude above 2^127 - 1 throws overflow_error whatever the
// sign.
__int128 DivRoundHalfAway(__int128 numerator, __int128 denominator) {
  if (denominator == 0) throw std::domain_error("division by zero");
  const bool negative = (numerator < 0) != (denominator < 0);
  const U128 n = Magnitude(numerator), d = Magnitude(denominator);
  U128 q = n / d;
  const U128 r = n % d;
  if (r >= d - r) ++q;
  if (q > static_cast<U128>(~U128{0} >> 1)) throw std::overflow_error("quotient out of range");
  const auto v = static_cast<__int128>(q);
  return negative ? -v : v;
}

namespace {

// Money::Parse over characters of any width: the text between begin and end,
// blanks and controls around it passed over.
template <typename Char>
std::optional<Money> ParseAmount(const Char* begin, const Char* end) {
  using Units = Money::Units;
  while (begin < end && static_cast<std::make_unsigned_t<Char>>(*begin) <= 32) ++begin;
  while (end > begin && static_cast<std::make_unsigned_t<Char>>(end[-1]) <= 32) --end;
  const Char* i = begin;
  bool negative = false;
  if (i < end && (*i == '-' || *i == '+')) {
    negative = *i == '-';
    ++i;
  }
  constexpr Units kWholeLimit = Money::kMaxUnits / Money::kScale;  // twenty-three whole digits at most
  Units whole = 0;
  Units fraction = 0;
  int fractionDigits = 0;
  bool anyDigit = false;
  bool comma = false;
  for (; i < end; ++i) {
    const auto c = static_cast<std::make_unsigned_t<Char>>(*i);
    if (c == ',') {
      if (comma) return std::nullopt;
      comma = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    anyDigit = true;
    const int digit = c - '0';
    if (!comma) {
      whole = whole * 10 + digit;
      // Checking after every digit keeps whole below 10^23, so whole * 10 + digit cannot overflow
      // and the final units stay within kMaxUnits.
      if (whole >= kWholeLimit) return std::nullopt;
    } else if (fractionDigits < Money::kScaleDigits) {
      fraction = fraction * 10 + digit;
      ++fractionDigits;
    }
  }
  if (!anyDigit) return std::nullopt;
  // Scales the fraction to fourteen places. Example: "650,5" gives whole 650 and fraction 5 with
  // one digit, so units are 650·10^14 + 5·10^13.
  const Units units = whole * Money::kScale + fraction * Pow10(Money::kScaleDigits - fractionDigits);
  return Money::FromUnits(negative ? -units : units);
}

}  // namespace

std::optional<Money> Money::Parse(const QString& text) {
  const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
  return ParseAmount(data, data + text.size());
}

std::optional<Money> Money::Parse(std::string_view text) { return ParseAmount(text.data(), text.data() + text.size()); }

Money Money::Rounded(int decimals) const {
  if (decimals >= kScaleDigits) return *this;
  if (decimals < 0) decimals = 0;
  // Example: 1,005 at two decimals has step 10^12; its units divide to 100.5, which rounds to 101,
  // and times step that gives 1,01.
  const Units step = Pow10(kScaleDigits - decimals);
  return FromUnits(DivRoundHalfAway(units_, step) * step);
}

QString Money::ToText(int decimals) const {
  if (decimals < 0) decimals = 0;
  if (decimals > kScaleDigits) decimals = kScaleDigits;
  const Units scaled = DivRoundHalfAway(units_, Pow10(kScaleDigits - decimals));
  const U128 magnitude = Magnitude(scaled);
  const auto div = static_cast<U128>(Pow10(decimals));
  QString out = Digits(magnitude / div);
  if (decimals > 0) {
    out += u',';
    out += Digits(magnitude % div).rightJustified(decimals, u'0');
  }
  // The sign comes from the rounded value, so -0,004 at two decimals prints as "0,00" without a
  // minus.
  return scaled < 0 ? u'-' + out : out;
}

// ToText(14) always has a comma, so only fractional zeros are chopped, and a bare trailing comma
// then goes too: 7 becomes "7", 100 stays "100".
QString Money::ToShortestText() const {
  QString text = ToText(kScaleDigits);
  while (text.endsWith(u'0') && text.contains(u',')) text.chop(1);
  if (text.endsWith(u',')) text.chop(1);
  return text;
}

Money operator*(Money a, std::int64_t k) {
  Money::Units product = 0;
  if (__builtin_mul_overflow(a.units_, static_cast<Money::Units>(k), &product))
    throw std::overflow_error("amount out of range");
  return Money::FromUnits(product);
}

// Units multiply to value·10^28; dividing by kScale returns to 10^-14 units. Example: 1,5 times 2
// gives 3·10^28 / 10^14 = 3·10^14, that is 3.
Money operator*(Money a, Money b) {
  const bool negative = (a.units_ < 0) != (b.units_ < 0);
  return Signed(DivRoundWide(MulWide(Magnitude(a.units_), Magnitude(b.units_)), static_cast<U128>(Money::kScale)),
                negative);
}

Money Money::DividedBy(std::int64_t divisor) const { return FromUnits(DivRoundHalfAway(units_, divisor)); }

Money Money::DividedBy(Money divisor) const {
  if (divisor.units_ == 0) throw std::domain_error("division by zero");
  const bool negative = (units_ < 0) != (divisor.units_ < 0);
  return Signed(DivRoundWide(MulWide(Magnitude(units_), static_cast<U128>(kScale)), Magnitude(divisor.units_)),
                negative);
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

QString CompleteAmountText(const QString& text, int decimals) {
  const QString zero = QStringLiteral("0,00");
  if (Trim(text).isEmpty()) return zero;
  const auto value = Money::Parse(text);
  return value ? NormalizeMoneyText(value->Rounded(decimals).ToShortestText()) : zero;
}

QString MoneyTextOrZero(const QString& text) {
  const auto value = Money::Parse(text);
  return value ? value->ToText(2) : QStringLiteral("0,00");
}

}  // namespace domarel
