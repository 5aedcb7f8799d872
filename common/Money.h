#pragma once
// Exact decimal amounts. An amount is a signed count of 10^-14 euro in 128
// bits: every text an amount field admits (fifteen characters at most, so at
// most fourteen decimals and fifteen digits) is held exactly, and sums of
// such amounts stay exact far beyond any real total. A value is rounded only
// when the caller asks for it (Rounded, ToText), once, half away from zero.
// Binary floating point is never used for money.

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace domarel {

class Money {
 public:
  using Units = __int128;
  static constexpr int kScaleDigits = 14;
  static constexpr Units kScale = 100'000'000'000'000;  // 10^14
  // The largest magnitude held, 10^23 euros (a hundred million times the
  // largest amount a field admits); arithmetic beyond it throws
  // std::overflow_error instead of wrapping.
  static constexpr Units kMaxUnits = kScale * 1'000'000'000'000'000'000 * 100'000;

  constexpr Money() = default;
  static constexpr Money FromUnits(Units units) {
    if (units > kMaxUnits || units < -kMaxUnits) throw std::overflow_error("amount out of range");
    Money m;
    m.units_ = units;
    return m;
  }
  static constexpr Money FromCents(std::int64_t cents) { return FromUnits(Units{cents} * (kScale / 100)); }
  static constexpr Money FromEuros(std::int64_t euros) { return FromUnits(Units{euros} * kScale); }

  // Parses a money text with the decimal comma: optional blanks around, an
  // optional sign, digits, at most one comma and digits after it ("650",
  // "650,5", ",5", "650,", "-20"). The value is kept exactly up to fourteen
  // decimals; further decimals are dropped, never rounded up, so a later
  // rounding to fewer decimals gives what the whole text would. Anything else,
  // or a value of 10^23 euros or more (twenty-four whole digits), gives nothing.
  static std::optional<Money> Parse(const QString& text);
  // The same over stored text of the code page, one byte a character (the
  // characters an amount holds are the same bytes there).
  static std::optional<Money> Parse(std::string_view text);

  constexpr Units units() const { return units_; }
  // The whole euros, truncated toward zero.
  constexpr Units euros() const { return units_ / kScale; }
  // Rounds to n decimals (0 to 14), half away from zero.
  Money Rounded(int decimals) const;

  // Fixed form with n decimals (0 to 14), rounded half away from zero: "650,00".
  QString ToText(int decimals = 2) const;
  // The exact value without trailing zeros: 12,5 / 3,14159 / 7.
  QString ToShortestText() const;

  friend constexpr Money operator+(Money a, Money b) { return FromUnits(a.units_ + b.units_); }
  friend constexpr Money operator-(Money a, Money b) { return FromUnits(a.units_ - b.units_); }
  friend constexpr Money operator-(Money a) { return FromUnits(-a.units_); }
  Money& operator+=(Money b) { return *this = *this + b; }
  Money& operator-=(Money b) { return *this = *this - b; }
  friend Money operator*(Money a, std::int64_t k);
  // Product of two decimals (an amount by a rate), exact to fourteen decimals
  // (rounded half away from zero beyond them).
  friend Money operator*(Money a, Money b);
  // Quotients rounded half away from zero to fourteen decimals; a zero
  // divisor throws std::domain_error.
  Money DividedBy(std::int64_t divisor) const;
  Money DividedBy(Money divisor) const;

  friend constexpr auto operator<=>(Money, Money) = default;
  friend constexpr bool operator==(Money, Money) = default;

 private:
  Units units_ = 0;
};

// Divides with rounding half away from zero; a zero denominator throws
// std::domain_error.
__int128 DivRoundHalfAway(__int128 numerator, __int128 denominator);

// Completes an amount text: no comma appends ",00"; a lone comma becomes
// "0,00"; a leading comma gets "0" in front; a trailing comma gets "00"
// appended; a comma followed by one last digit gets "0" appended. The steps
// run in that order, each on the trimmed result of the one before.
QString NormalizeMoneyText(const QString& text);

// Completes an amount field when it is left: an empty text becomes "0,00";
// otherwise the value is rounded half away from zero to `decimals` places,
// written in its shortest form and completed by NormalizeMoneyText (7 gives
// 7,00, 12,5 gives 12,50, 3,14159 gives 3,1416 at four places, 0,005 stays).
// A text that does not convert becomes "0,00".
QString CompleteAmountText(const QString& text, int decimals);

// Parses and formats an amount with two decimals, "0,00" when the text does
// not convert (the rule of every total on the cards).
QString MoneyTextOrZero(const QString& text);

}  // namespace domarel
