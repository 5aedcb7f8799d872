// Amounts of the payment documents and the amount in words, against values
// worked out by hand.
#include "common/AmountWords.h"
#include "receipts/PaymentAmounts.h"

#include <gtest/gtest.h>

using namespace domarel;

namespace {

// Dereferences the parse result without a check, so it is used only with texts that parse as
// amounts.
Money M(const char* text) { return *Money::Parse(QString::fromLatin1(text)); }

// Each case pairs a whole number of euros with its words in capitals, with the groups run together
// without blanks and a minus shown as "- " in front.
TEST(AmountToWords, TheReceiptsTableAsWritten) {
  const struct {
    std::int64_t euros;
    const char* words;
  } cases[] = {
      {0, "ZERO"},
      {1, "UNO"},
      {16, "SEDICI"},
      {21, "VENTUNO"},
      {28, "VENTIOTTO"},
      {80, "OTTANTA"},
      {100, "CENTO"},
      {101, "CENTOUNO"},
      {111, "CENTOUNDICI"},
      {180, "CENTOOTTANTA"},
      {650, "SEICENTOCINQUANTA"},
      {709, "SETTECENTONOVE"},
      {999, "NOVECENTONOVANTANOVE"},
      {1000, "MILLE"},
      {1001, "MILLEUNO"},
      {1100, "MILLECENTO"},
      {1234, "MILLEDUECENTOTRENTAQUATTRO"},
      {2000, "DUEMILA"},
      {21000, "VENTUNOMILA"},
      {101000, "CENTOUNOMILA"},
      {1000000, "UNMILIONE"},
      {1001000, "UNMILIONEMILLE"},
      {2000005, "DUEMILIONICINQUE"},
      {21000000, "VENTUNOMILIONI"},
      {1000000000, "UNMILIARDO"},
      {-50, "- CINQUANTA"},
      // Worked out by hand from the rules: groups joined without blanks,
      // zero groups adding nothing, no vowel dropped outside the -uno forms.
      {38, "TRENTAOTTO"},
      {88, "OTTANTAOTTO"},
      {108, "CENTOOTTO"},
      {121, "CENTOVENTUNO"},
      {2001001, "DUEMILIONIMILLEUNO"},
      {1000001000, "UNMILIARDOMILLE"},
      {2021000000, "DUEMILIARDIVENTUNOMILIONI"},
      {999999999999, "NOVECENTONOVANTANOVEMILIARDINOVECENTONOVANTANOVEMILIONINOVECENTONOVANTANOVEMILA"
                     "NOVECENTONOVANTANOVE"},
      {-1000000, "- UNMILIONE"},
      {-2018, "- DUEMILADICIOTTO"},
  };
  // The euro value is streamed after a failure so that the failing case can be identified.
  for (const auto& c : cases)
    EXPECT_EQ(AmountToWords(Money::FromEuros(c.euros)), QString::fromLatin1(c.words)) << c.euros;
}

// Cents follow the euros as " E n CENTESIMI" only when they are not zero after rounding.
TEST(AmountToWords, CentsAreToldAfterTheEuros) {
  EXPECT_EQ(AmountToWords(M("12,50")), QStringLiteral("DODICI E CINQUANTA CENTESIMI"));
  EXPECT_EQ(AmountToWords(M("-0,01")), QStringLiteral("- ZERO E UNO CENTESIMI"));
  EXPECT_EQ(AmountToWords(M("1,005")), QStringLiteral("UNO"));    // half a cent to the even cent, 0
  // Half a cent here rounds up to the even cent 2, so the cents clause appears, unlike "1,005"
  // just above.
  EXPECT_EQ(AmountToWords(M("1,015")), QStringLiteral("UNO E DUE CENTESIMI"));
  // Zero gives an empty group, which is why zero groups add nothing to the larger numbers.
  EXPECT_EQ(HundredsToWords(0), QString());
  // This helper returns lower case, so the capitals come from AmountToWords.
  EXPECT_EQ(HundredsToWords(71), QStringLiteral("settantuno"));
}

// Blank text stays blank, a valid amount gets two decimals, three decimals are kept as typed, and
// any malformed text becomes "0,00".
TEST(PaymentAmounts, CompletionOfATypedAmount) {
  const struct {
    const char* typed;
    const char* completed;
  } cases[] = {
      {"", ""},         {"   ", ""},         {"650", "650,00"},   {"650,5", "650,50"}, {",5", "0,50"},
      {"650,", "650,00"}, {"12,345", "12,345"}, {"-20", "-20,00"}, {"1-2", "0,00"},   {"-", "0,00"},
      {",", "0,00"},    {"-,5", "-0,50"},    {"-6,50", "-6,50"},  {"1,2,3", "0,00"},  {"12a", "0,00"},
  };
  for (const auto& c : cases) EXPECT_EQ(CompleteAmountText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.completed)) << c.typed;
}

// The ISTAT amount is rent times percentage over 100, rounded once at the end. For example, 315 ×
// 1,50 / 100 = 4,725 gives 4,73, and the negative form gives -4,73. Also, 333,33 × 2,10 / 100 =
// 6,99993 gives 7,00.
TEST(PaymentAmounts, IstatUpdateIsExactAndRoundsOnceHalfAwayFromZero) {
  const struct {
    const char* rent;
    const char* percentage;
    const char* istat;
  } cases[] = {
      {"650,00", "1,50", "9,75"},  {"500,00", "1,70", "8,50"},  {"333,33", "2,10", "7,00"},
      {"315,00", "1,50", "4,73"},  {"1005,00", "0,10", "1,01"}, {"650,00", "-1,50", "-9,75"},
      {"315,00", "-1,50", "-4,73"}, {"abc", "1,50", "0,00"},    {"650,00", "1,5,0", "0,00"},
      // The widest texts the fields take, worked out by hand.
      {"9999999999", "999999,99", "99999998990000,00"}, {"-9999999,99", "-0,000005", "0,50"},
      // Beyond what an amount holds: no amount at all, never a made-up one.
      {"9999999999", "82538730", nullptr}, {"-9999999999", "9999999,99", nullptr},
  };
  for (const auto& c : cases) {
    const auto istat = IstatAmountText(QString::fromLatin1(c.rent), QString::fromLatin1(c.percentage));
    // A null expected text means no amount at all. The message after EXPECT_FALSE is evaluated
    // only when the check fails, that is when the optional holds a value, so the dereference is
    // reached only then.
    if (c.istat)
      EXPECT_EQ(istat, QString::fromLatin1(c.istat)) << c.rent << " at " << c.percentage;
    else
      EXPECT_FALSE(istat) << c.rent << " at " << c.percentage << ": " << istat->toStdString();
  }
}

TEST(PaymentAmounts, TotalCentsAndWords) {
  const struct {
    std::array<const char*, 9> amounts;  // line 1, ISTAT, lines 2-8
    const char* total;
    const char* withoutIstat;
    const char* cents;
    const char* words;
  } cases[] = {
      {{"650", "9,75", "50"}, "709,75", "700,00", "75", "SETTECENTONOVE"},
      {{"650", "", "50"}, "700,00", "700,00", "00", "SETTECENTO"},
      {{}, "0,00", "0,00", "00", "ZERO"},
      {{"-6,50"}, "-6,50", "-6,50", "50", "- SEI"},
      {{"-50,00"}, "-50,00", "-50,00", "00", "- CINQUANTA"},
      {{"1,005"}, "1,01", "1,01", "01", "UNO"},
      {{"0,125"}, "0,13", "0,13", "13", "ZERO"},
      {{"-0,50"}, "-0,50", "-0,50", "50", "- ZERO"},
      {{"0,1", "", "0,2"}, "0,30", "0,30", "30", "ZERO"},
      {{"650,00", "-9,75"}, "640,25", "650,00", "25", "SEICENTOQUARANTA"},
      {{"1,004", "0,001"}, "1,01", "1,00", "01", "UNO"},
  };
  // Totals are rounded after summing. For example, 1,004 + 0,001 = 1,005 gives 1,01, while without
  // ISTAT 1,004 gives 1,00. The words count whole euros only and the cents are shown without a
  // sign.
  for (const auto& c : cases) {
    std::array<QString, 9> amounts;
    for (int i = 0; i < 9; ++i) amounts[i] = QString::fromLatin1(c.amounts[i] ? c.amounts[i] : "");
    const auto t = ComputePaymentTotal(amounts);
    ASSERT_TRUE(t.has_value()) << c.total;
    EXPECT_EQ(t->total, QString::fromLatin1(c.total));
    EXPECT_EQ(t->withoutIstat, QString::fromLatin1(c.withoutIstat)) << c.total;
    EXPECT_EQ(t->cents, QString::fromLatin1(c.cents)) << c.total;
    EXPECT_EQ(t->words, QString::fromLatin1(c.words)) << c.total;
  }
  // One malformed text in any of the nine fields makes the whole total absent, not a partial sum.
  std::array<QString, 9> bad;
  bad[4] = QStringLiteral("1-2");
  EXPECT_FALSE(ComputePaymentTotal(bad).has_value());
}

}  // namespace
