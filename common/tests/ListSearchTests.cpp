#include "common/ListSearch.h"
#include "common/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace domarel;

TEST(MultiCriteriaSearch, EveryCountedCriterionMustBeFoundAsTyped) {
  const std::vector<QString> record = {QStringLiteral("Rossi"), QStringLiteral("Mario Luigi"), QStringLiteral("Perr\u00e8")};
  struct Case {
    std::vector<QString> criteria;
    bool listed;
  } cases[] = {
      {{QString(), QString(), QString()}, true},                                  // no criteria: everything
      {{QStringLiteral("ROSSI"), QStringLiteral("mario"), QString()}, true},       // A-Z in any case
      {{QStringLiteral("rossi "), QString(), QString()}, false},                  // sought with its blank
      {{QStringLiteral("Bianchi"), QStringLiteral(" "), QString()}, false},       // a blank never stands in
      {{QString(), QStringLiteral(" "), QString()}, true},                        // blanks alone count for nothing
      {{QString(), QString(), QStringLiteral("PERR\u00c8")}, false},              // accents compare exactly
      {{QString(), QString(), QStringLiteral("perr\u00e8")}, true},
      {{QStringLiteral("oss"), QStringLiteral("Luigi"), QStringLiteral("x")}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchesCriteria(c.criteria, record), c.listed) << c.criteria[0].toStdString();
  EXPECT_EQ(CountCriteria({QStringLiteral(" "), QStringLiteral("a"), QString()}), 1);
}

TEST(ListLines, FixedWidthAndOrder) {
  EXPECT_EQ(FixedWidth(QStringLiteral("Rossi"), 8), QStringLiteral("Rossi   "));
  EXPECT_EQ(FixedWidth(QStringLiteral("Abcdefghij"), 4), QStringLiteral("Abcd"));
  EXPECT_TRUE(ListLineLess(QStringLiteral("abc"), QStringLiteral("ABD")));
  EXPECT_FALSE(ListLineLess(QStringLiteral("abc"), QStringLiteral("ABC")));
  EXPECT_TRUE(ListLineLess(QStringLiteral("Z"), QStringLiteral("_")));  // Z (90) before _ (95), as a-z become A-Z
  EXPECT_TRUE(ListLineLess(QStringLiteral(" x"), QStringLiteral("a")));
}

// The sort of listed records gives what a stable sort by ListLineLess gives:
// lines sharing long beginnings, differing only in case, in accents, in a
// character above U+00FF, in length or in a trailing NUL; equal lines in the
// order they were listed.
TEST(ListLines, SortListedIsTheStableOrderOfListLineLess) {
  const QString pieces[] = {QStringLiteral("Rata canone"), QStringLiteral("rata canone"), QStringLiteral("RATA"),
                            QStringLiteral("Rata canone di locazione mensile   "), QStringLiteral("\u00c8 "),
                            QStringLiteral("\u00e8"), QStringLiteral("\u20ac 1.950"), QStringLiteral("_"),
                            QStringLiteral("Z"), QString(QChar(u'\0')), QStringLiteral("  "), QString()};
  std::vector<ListedRecord> listed;
  unsigned seed = 7;
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (qint64 n = 1; n <= 3000; ++n) {
    QString line;
    for (unsigned k = next() % 5; k > 0; --k) line += pieces[next() % std::size(pieces)];
    listed.push_back({line, n});
  }
  std::vector<ListedRecord> expected = listed;
  std::stable_sort(expected.begin(), expected.end(),
                   [](const ListedRecord& a, const ListedRecord& b) { return ListLineLess(a.line, b.line); });
  SortListed(listed);
  ASSERT_EQ(listed.size(), expected.size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].number, expected[i].number) << i;
    EXPECT_EQ(listed[i].line, expected[i].line) << i;
  }
}

TEST(FindNextInList, WalksWrapsAndRemembersTheText) {
  const QStringList lines = {QStringLiteral("Bianchi"), QStringLiteral("Rossi Anna"), QStringLiteral("Verdi"),
                             QStringLiteral("Rossini")};
  QString last;
  int selected = -1;
  struct Step {
    QString text;
    int expected;
  } steps[] = {
      {QStringLiteral("ross"), 1},   // new text: from the first line
      {QStringLiteral("ross"), 3},   // same text: the next one
      {QStringLiteral("ross"), 1},   // wraps around
      {QStringLiteral("ROSSINI"), 3},
      {QStringLiteral("rossini"), 3},  // a single matching line stays selected
      {QStringLiteral("zzz"), 3},      // nothing found: the selection stays
      {QString(), 3},                  // an empty text finds nothing
      {QStringLiteral("bianchi"), 0},
  };
  for (const auto& s : steps) {
    selected = FindNextInList(lines, selected, s.text, last);
    EXPECT_EQ(selected, s.expected) << s.text.toStdString();
  }
  QString fresh;
  EXPECT_EQ(FindNextInList(lines, -1, QStringLiteral("nessuno"), fresh), 0);  // first line selected first
  EXPECT_EQ(FindNextInList({}, -1, QStringLiteral("x"), fresh), -1);
}

TEST(ListLines, DeclaredAsPieces) {
  // Two fields of a small layout: a stored length beyond the field is clamped,
  // blanks and controls are trimmed before the piece is padded or cut.
  static constexpr FieldSpec fields[] = {{"A", "txtA", 6, FieldKind::Text}, {"B", "txtB", 8, FieldKind::Text}};
  static const RecordLayout layout("PieceRecord", fields);
  const ListLineFormat line(layout, {Literal("["), Fixed("A", 4), Literal("] \u00e8 "), Whole("B"), Literal("|")});
  Record r(layout);
  r.setText(0, QStringLiteral("  ab"));
  r.setText(1, QStringLiteral(" Perr\u00e8 x "));
  EXPECT_EQ(line.build(r), QStringLiteral("[ab  ] \u00e8 Perr\u00e8 x|"));
  r.setText(0, QStringLiteral("abcdef"));
  r.bytes()[layout.offset(1)] = char(200);  // a damaged length byte
  r.bytes()[layout.offset(1) + 8] = '\t';
  EXPECT_EQ(line.build(r.bytes().constData()), QStringLiteral("[abcd] \u00e8 Perr\u00e8 x|"));
  EXPECT_ANY_THROW(ListLineFormat(layout, {Whole("C")}));
}
