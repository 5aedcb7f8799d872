#include "common/Money.h"

#include "common/testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace domarel;

TEST(Money, ParsesMoneyTextsWithTheDecimalComma) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> units;
  } cases[] = {
      {"650", 6500000},     {"650,5", 6505000},  {",5", 5000},          {"650,", 6500000},
      {"-20", -200000},     {" 12,34 ", 123400}, {"3,14159", 31416},    {"0,00005", 1},
      {"-0,00005", -1},     {"+7", 70000},       {"1-2", std::nullopt}, {"1,2,3", std::nullopt},
      {"", std::nullopt},   {",", std::nullopt}, {"-", std::nullopt},   {"1.000,00", std::nullopt},
      {"12a", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto value = Money::Parse(QString::fromLatin1(c.text));
    ASSERT_EQ(value.has_value(), c.units.has_value()) << c.text;
    if (value) {
      EXPECT_EQ(value->units(), *c.units) << c.text;
    }
  }
}

TEST(Money, RoundsHalfAwayFromZeroExactly) {
  struct Case {
    const char* text;
    int decimals;
    const char* expected;
  } cases[] = {
      {"1,005", 2, "1,01"},   {"-6,50", 2, "-6,50"},  {"2,675", 2, "2,68"}, {"-2,675", 2, "-2,68"},
      {"0,125", 2, "0,13"},   {"1,0049", 2, "1,00"},  {"2,5", 0, "3"},      {"-2,5", 0, "-3"},
      {"3,14159", 4, "3,1416"}, {"0,004", 2, "0,00"}, {"-0,004", 2, "0,00"}, {"1234567,891", 2, "1234567,89"},
  };
  for (const auto& c : cases) {
    const Money m = *Money::Parse(QString::fromLatin1(c.text));
    EXPECT_EQ(m.ToText(c.decimals), QString::fromLatin1(c.expected)) << c.text;
    EXPECT_EQ(m.Rounded(c.decimals).ToText(c.decimals), QString::fromLatin1(c.expected)) << c.text;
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
