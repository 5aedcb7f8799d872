// The F24 card's money (completion and final balance, exact to the cent),
// the tax-code table and the search's list line.
#include "f24/F24Data.h"

#include "common/RecordLayouts.h"

#include <gtest/gtest.h>

using namespace domarel;
using namespace domarel::f24;

// The cases require rounding to two decimals with halves going up on the digits as typed. For
// example, 2,675 becomes 2,68 and 1,005 becomes 1,01, although a binary double holds both just
// below the half. Blank text stays blank, while malformed text such as 1,2,3 or a lone comma
// yields 0,00.
TEST(F24Amounts, CompletionOnLeavingAField) {
  // The last case carries a round-up through every digit, so 99999999999,995 grows to
  // 100000000000,00.
  const std::pair<const char*, const char*> cases[] = {
      {"12", "12,00"},     {"12,5", "12,50"},  {"1,999", "2,00"},    {"0,125", "0,13"},
      {"2,675", "2,68"},   {"1,005", "1,01"},  {"0,004", "0,00"},    {"   ", ""},
      {"", ""},            {"1,2,3", "0,00"},  {",5", "0,50"},       {"650,", "650,00"},
      {" 150,5 ", "150,50"}, {",", "0,00"},
      // Every amount a 15-character field holds converts exactly.
      {"922337203685478", "922337203685478,00"},
      {"999999999999999", "999999999999999,00"},
      {"99999999999,995", "100000000000,00"},
  };
  // The typed text is streamed into the failure message so a failing row names its input.
  for (const auto& [typed, completed] : cases)
    EXPECT_EQ(CompleteAmount(QString::fromUtf8(typed)), QString::fromUtf8(completed)) << typed;
}

TEST(F24Amounts, FinalBalanceAddsTheTwoLines) {
  // The converted flag reports whether both lines parsed; when either fails, the total is 0,00
  // rather than the sum of the part that did parse.
  struct Case {
    const char* a;
    const char* b;
    const char* total;
    bool converted;
  };
  // 0,105 plus 0,1 gives 0,21. Two 15-digit maxima add up to a 16-digit total, so the balance is
  // not limited to the width of one amount field.
  const Case cases[] = {
      {"", "", "0,00", true},
      {"100,50", "49,50", "150,00", true},
      {"150,5", "", "150,50", true},
      {"650", " ", "650,00", true},
      {"0,105", "0,1", "0,21", true},
      {"999999999999999", "999999999999999", "1999999999999998,00", true},
      {"1,2,3", "5", "0,00", false},
      {"5", "abc", "0,00", false},
  };
  for (const Case& c : cases) {
    const Balance b = FinalBalance(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
    EXPECT_EQ(b.text, QString::fromUtf8(c.total)) << c.a << " + " << c.b;
    EXPECT_EQ(b.converted, c.converted) << c.a << " + " << c.b;
  }
}

TEST(F24TaxCodes, FifteenLinesCodeFirst) {
  const QStringList lines = TaxCodeLines();
  // The table holds 15 rows, and each line is the code, then two spaces, a dash, two spaces and
  // the description.
  ASSERT_EQ(lines.size(), 15);
  EXPECT_EQ(lines.front(), QStringLiteral("1500  -  Imposta di Registro per prima registrazione"));
  EXPECT_EQ(lines.at(9), QStringLiteral("1509  -  Sanzioni da ravvedimento per tardivo versamento di annualit\u00e0 e "
                                        "adempimenti successivi"));
  EXPECT_EQ(lines.back(),
            QStringLiteral("A138  -  Interessi - Avviso di Liquidazione dell'Imposta-Irrogazione delle Sanzioni"));
  // Each line must start with the code of the table row at the same index, which keeps the lines
  // and the table in step.
  for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].left(4), QString::fromLatin1(TaxCodeTable()[i].code));
}

TEST(F24ListLine, FixedWidthsThenTheWholeTotal) {
  // The list line pads or cuts the surname to 35 columns and keeps fixed widths up to the date,
  // then appends the total whole.
  Record r(F24ElideRecord());
  r.setText("CognomeCont", QStringLiteral("Rossi"));
  r.setText("CodFiscCont", QStringLiteral("RSSMRA70C05H501Z"));
  r.setText("AnnoRif01", QStringLiteral("2024"));
  r.setText("Data", QStringLiteral("16/01/2025"));
  r.setText("Totale", QStringLiteral("1650,00"));
  const QString line = F24ListLine(r);
  EXPECT_EQ(line.left(35), QStringLiteral("Rossi") + QString(30, u' '));
  // 137 fixed columns, plus the seven characters of 1650,00.
  EXPECT_EQ(line.size(), 137 + 7);
  EXPECT_EQ(line.mid(35),
            QStringLiteral("  C.F. RSSMRA70C05H501Z  C.F. Coobbligato:                   Anno rif. 2024  Data: 16/01/2025  "
                           "Tot. \u20ac 1650,00"));
  r.setText("CognomeCont", QStringLiteral("Bianchi Costruzioni Immobiliari S.r.l."));
  r.setText("NomeCont", QStringLiteral("Anna"));
  // A 38-character surname is cut at column 35, and the first name set afterwards does not reach
  // those columns.
  EXPECT_EQ(F24ListLine(r).left(35), QStringLiteral("Bianchi Costruzioni Immobiliari S.r"));
}

TEST(F24Record, LayoutOf535BytesInOneFile) {
  EXPECT_EQ(F24ElideRecord().recordSize(), 535);
  EXPECT_EQ(F24ElideRecord().fieldCount(), 27);
  // Offsets are byte positions in the 535-byte record, so Importo01 starts at 457 and Totale at
  // 519.
  EXPECT_EQ(F24ElideRecord().offset(F24ElideRecord().require("Importo01")), 457);
  EXPECT_EQ(F24ElideRecord().offset(F24ElideRecord().require("Totale")), 519);
  // The archive kind "f24" must be registered and must name the file the records are stored in.
  ASSERT_NE(FindArchiveKind("f24"), nullptr);
  EXPECT_STREQ(FindArchiveKind("f24")->fileName, "F24_ELIDE.pro");
}
