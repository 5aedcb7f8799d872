#pragma once
// Exact decimal amounts. Amounts are held as a signed count of ten-thousandths
// of a euro, so every sum with four decimals is exact; rounding is always half
// away from zero. Binary floating point is never used for money.

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace domarel {

class Money {
 public:
  static constexpr int kScaleDigits = 4;
  static constexpr std::int64_t kScale = 10000;

  constexpr Money() = default;
  static constexpr Money FromUnits(std::int64_t units) { Money m; m.units_ = units; return m; }
  static constexpr Money FromCents(std::int64_t cents) { return FromUnits(cents * 100); }
  static constexpr Money FromEuros(std::int64_t euros) { return FromUnits(euros * kScale); }

  // Parses a money text with the decimal comma: optional blanks around, an
  // optional sign, digits, at most one comma and digits after it ("650",
  // "650,5", ",5", "650,", "-20"). Beyond four decimals the value is rounded
  // half away from zero. Anything else, or a value too large, gives nothing.
  static std::optional<Money> Parse(const QString& text);

  constexpr std::int64_t units() const { return units_; }
  // The whole euros, truncated toward zero.
  constexpr std::int64_t euros() const { return units_ / kScale; }
  // Rounds to n decimals (0 to 4), half away from zero.
  Money Rounded(int decimals) const;

  // Fixed form with n decimals (0 to 4), rounded half away from zero: "650,00".
  QString ToText(int decimals = 2) const;
  // Shortest form without trailing zeros: 12,5 / 3,1416 / 7.
  QString ToShortestText() const;

  friend constexpr Money operator+(Money a, Money b) { return FromUnits(a.units_ + b.units_); }
  friend constexpr Money operator-(Money a, Money b) { return FromUnits(a.units_ - b.units_); }
  friend constexpr Money operator-(Money a) { return FromUnits(-a.units_); }
  Money& operator+=(Money b) { units_ += b.units_; return *this; }
  Money& operator-=(Money b) { units_ -= b.units_; return *this; }
  friend constexpr Money operator*(Money a, std::int64_t k) { return FromUnits(a.units_ * k); }
  // Product of two decimals (an amount by a rate), rounded half away from zero
  // to four decimals.
  friend Money operator*(Money a, Money b);
  // Quotient rounded half away from zero to four decimals; divisor not zero.
  Money DividedBy(std::int64_t divisor) const;
  Money DividedBy(Money divisor) const;

  friend constexpr auto operator<=>(Money, Money) = default;
  friend constexpr bool operator==(Money, Money) = default;

 private:
  std::int64_t units_ = 0;
};

// Divides with rounding half away from zero.
std::int64_t DivRoundHalfAway(__int128 numerator, __int128 denominator);

// Completes an amount text: no comma appends ",00"; a lone comma becomes
// "0,00"; a leading comma gets "0" in front; a trailing comma gets "00"
// appended; a comma followed by one last digit gets "0" appended. The steps
// run in that order, each on the trimmed result of the one before.
QString NormalizeMoneyText(const QString& text);

// Parses and formats an amount with two decimals, "0,00" when the text does
// not convert (the rule of every total on the cards).
QString MoneyTextOrZero(const QString& text);

}  // namespace domarel
