#include "common/Money.h"

#include "common/testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace domarel;

TEST(Money, ParsesMoneyTextsWithTheDecimalComma) {
  // Each text and the exact value it holds (its shortest form), or nothing.
  struct Case {
    const char* text;
    const char* value;
  } cases[] = {
      {"650", "650"},          {"650,5", "650,5"},      {",5", "0,5"},         {"650,", "650"},
      {"-20", "-20"},          {" 12,34 ", "12,34"},    {"3,14159", "3,14159"}, {"0,00005", "0,00005"},
      {"-0,00005", "-0,00005"}, {"+7", "7"},            {"-0,00", "0"},         {"1-2", nullptr},
      {"1,2,3", nullptr},      {"", nullptr},           {",", nullptr},         {"-", nullptr},
      {"1.000,00", nullptr},   {"12a", nullptr},        {"1 000", nullptr},
      {"99999999999999999999999", "99999999999999999999999"}, {"100000000000000000000000", nullptr},
  };
  for (const auto& c : cases) {
    const auto value = Money::Parse(QString::fromLatin1(c.text));
    ASSERT_EQ(value.has_value(), c.value != nullptr) << c.text;
    if (value) {
      EXPECT_EQ(value->ToShortestText(), QString::fromLatin1(c.value)) << c.text;
    }
    // The same read from stored bytes.
    EXPECT_EQ(Money::Parse(std::string_view(c.text)), value) << c.text;
  }
  // A byte of the code page beyond ASCII is no digit, blank or sign.
  for (const char* stored : {"\xA0" "12", "12\xB2", "\x96" "5"}) EXPECT_FALSE(Money::Parse(std::string_view(stored))) << stored;
}

// Parsed, optionally summed n times, then rounded once as the caller asks.
// Covers the single rounding, the largest texts a fifteen-character amount
// field admits and sums far beyond 64 bits.
TEST(Money, RoundsOnceAndHoldsEveryAmountAFieldAdmits) {
  struct Case {
    const char* text;
    int times;
    int decimals;
    const char* expected;
  } cases[] = {
      // Half away from zero, decided on the exact value.
      {"1,005", 1, 2, "1,01"},
      {"-6,50", 1, 2, "-6,50"},
      {"2,675", 1, 2, "2,68"},
      {"-2,675", 1, 2, "-2,68"},
      {"0,125", 1, 2, "0,13"},
      {"1,0049", 1, 2, "1,00"},
      {"2,5", 1, 0, "3"},
      {"-2,5", 1, 0, "-3"},
      {"3,14159", 1, 4, "3,1416"},
      {"0,004", 1, 2, "0,00"},
      {"-0,004", 1, 2, "0,00"},
      {"1234567,891", 1, 2, "1234567,89"},
      // Rounded once: the digits beyond the fourth decimal are not rounded first.
      {"1,004999", 1, 2, "1,00"},
      {"0,124951", 1, 2, "0,12"},
      {"-1,004999", 1, 2, "-1,00"},
      {"0,49999999999", 1, 0, "0"},
      {"0,00004999", 1, 4, "0,0000"},
      {"0,000049999999999999", 1, 4, "0,0000"},  // digits beyond the fourteenth are dropped, not rounded
      {",99999999999999", 1, 14, "0,99999999999999"},
      {",99999999999999", 1, 2, "1,00"},
      // The range edge: the largest fifteen-character amounts.
      {"999999999999999", 1, 2, "999999999999999,00"},
      {"-99999999999999", 1, 2, "-99999999999999,00"},
      {"99999999999999,9", 1, 2, "99999999999999,90"},
      {"99999999999999,9", 1, 0, "100000000000000"},
      {"-999999999999,99", 1, 1, "-1000000000000,0"},
      {"922337203685478", 1, 2, "922337203685478,00"},
      // Sums beyond 64 bits.
      {"999999999999999", 10, 2, "9999999999999990,00"},
      {"-999999999999999", 100000, 2, "-99999999999999900000,00"},
      {"99999999999999,99", 1000, 2, "99999999999999990,00"},
      {"0,00000000000001", 5000, 10, "0,0000000001"},
  };
  for (const auto& c : cases) {
    const auto parsed = Money::Parse(QString::fromLatin1(c.text));
    ASSERT_TRUE(parsed.has_value()) << c.text;
    Money sum;
    for (int i = 0; i < c.times; ++i) sum += *parsed;
    EXPECT_EQ(sum.ToText(c.decimals), QString::fromLatin1(c.expected)) << c.text << " x" << c.times;
    EXPECT_EQ(sum.Rounded(c.decimals).ToText(c.decimals), QString::fromLatin1(c.expected)) << c.text << " x" << c.times;
    if (c.times == 1 && c.decimals == 2) {
      EXPECT_EQ(MoneyTextOrZero(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected)) << c.text;
    }
  }
}

TEST(Money, ArithmeticStaysExact) {
  Money sum;
  for (int i = 0; i < 10; ++i) sum += *Money::Parse(QStringLiteral("0,10"));
  EXPECT_EQ(sum, Money::FromEuros(1));
  // An ISTAT update: 650,00 at 1,7% is 11,05 exactly.
  const Money istat = (*Money::Parse(QStringLiteral("650")) * *Money::Parse(QStringLiteral("1,7"))).DividedBy(100);
  EXPECT_EQ(istat.ToText(), QStringLiteral("11,05"));
  EXPECT_EQ(Money::FromCents(-1999).euros(), -19);
  EXPECT_EQ((*Money::Parse(QStringLiteral("10"))).DividedBy(3).ToText(4), QStringLiteral("3,3333"));
  EXPECT_EQ((*Money::Parse(QStringLiteral("12,5"))).ToShortestText(), QStringLiteral("12,5"));
  EXPECT_EQ((*Money::Parse(QStringLiteral("7"))).ToShortestText(), QStringLiteral("7"));
  EXPECT_EQ((*Money::Parse(QStringLiteral("-0,25"))).ToShortestText(), QStringLiteral("-0,25"));
  // Products and quotients of the largest amounts are computed wide.
  const Money big = *Money::Parse(QStringLiteral("99999999999999,9"));
  EXPECT_EQ((big * *Money::Parse(QStringLiteral("-1,5"))).ToText(), QStringLiteral("-149999999999999,85"));
  EXPECT_EQ(big.DividedBy(*Money::Parse(QStringLiteral("0,01"))).ToText(0), QStringLiteral("9999999999999990"));
  EXPECT_EQ((big * 1000).ToText(1), QStringLiteral("99999999999999900,0"));
  // Beyond the range an operation fails loudly instead of wrapping.
  const Money top = Money::FromUnits(Money::kMaxUnits);
  EXPECT_THROW(top + Money::FromCents(1), std::overflow_error);
  EXPECT_THROW(big * big * big, std::overflow_error);
  EXPECT_THROW(top * 2, std::overflow_error);
  EXPECT_THROW(big.DividedBy(0), std::domain_error);
  EXPECT_THROW(big.DividedBy(Money()), std::domain_error);
}

TEST(Money, NormalizeCompletesTheText) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"650", "650,00"}, {"650,5", "650,50"}, {",5", "0,50"},    {"650,", "650,00"},  {",", "0,00"},
      {"12,345", "12,345"}, {"-20", "-20,00"}, {" 7 ", "7,00"}, {"0,05", "0,05"},    {"", "0,00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NormalizeMoneyText(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
  EXPECT_EQ(MoneyTextOrZero(QStringLiteral("1-2")), QStringLiteral("0,00"));
  EXPECT_EQ(MoneyTextOrZero(QStringLiteral("1,005")), QStringLiteral("1,01"));
}

namespace domarel {
namespace {

// Completion of an amount field at four places: the value is rounded exactly,
// written short and completed; whatever the field admits completes.
TEST(CompleteAmountText, FourDecimalCompletion) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"", "0,00"},          {"   ", "0,00"},        {"7", "7,00"},
      {"12,5", "12,50"},     {"3,14159", "3,1416"}, {"0,005", "0,005"},
      {"1,99999", "2,00"},   {"0,00005", "0,0001"}, {"0,00004", "0,00"},
      {"1,2,3", "0,00"},     {",", "0,00"},         {",5", "0,50"},
      {"650,", "650,00"},    {"12,34565", "12,3457"},
      {"999999999999999", "999999999999999,00"},  // fifteen nines: the widest the field admits
      {"99999999,9999999", "100000000,00"},
      {"abc", "0,00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompleteAmountText(QString::fromUtf8(c.typed), 4), QString::fromUtf8(c.shown)) << c.typed;
}

}  // namespace
}  // namespace domarel
