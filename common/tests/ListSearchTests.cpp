#include "common/ListSearch.h"
#include "common/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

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

namespace {
// Lists lines numbered 1, 2, ... in listed, sorts it and expects the stable
// order of ListLineLess, each line with its own number.
void ExpectSortedAsListLineLess(ListedLines& listed, const std::vector<QString>& lines) {
  std::vector<std::pair<QString, qint64>> expected;
  for (const QString& line : lines) {
    expected.emplace_back(line, qint64(expected.size()) + 1);
    listed.add(line, expected.back().second);
  }
  std::stable_sort(expected.begin(), expected.end(),
                   [](const auto& a, const auto& b) { return ListLineLess(a.first, b.first); });
  listed.sort();
  ASSERT_EQ(listed.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(listed.number(i), expected[i].second) << i;
    ASSERT_EQ(listed.line(i), expected[i].first) << i;
  }
}
}  // namespace

// The sort of listed records gives what a stable sort by ListLineLess gives:
// lines sharing long beginnings, differing only in case, in accents, in a
// character above U+00FF, in length or in a trailing NUL; equal lines in the
// order they were listed.
TEST(ListLines, SortIsTheStableOrderOfListLineLess) {
  const QString pieces[] = {QStringLiteral("Rata canone"), QStringLiteral("rata canone"), QStringLiteral("RATA"),
                            QStringLiteral("Rata canone di locazione mensile   "), QStringLiteral("\u00c8 "),
                            QStringLiteral("\u00e8"), QStringLiteral("\u20ac 1.950"), QStringLiteral("_"),
                            QStringLiteral("Z"), QString(QChar(u'\0')), QStringLiteral("  "), QString()};
  std::vector<QString> lines;
  unsigned seed = 7;
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (qint64 n = 1; n <= 3000; ++n) {
    QString line;
    for (unsigned k = next() % 5; k > 0; --k) line += pieces[next() % std::size(pieces)];
    lines.push_back(line);
  }
  ListedLines listed;
  ExpectSortedAsListLineLess(listed, lines);
  listed.sortByNumber();
  for (qsizetype i = 0; i < listed.size(); ++i) ASSERT_EQ(listed.number(i), i + 1);
}

// Lines as the lists write them, fields padded to their widths from a few
// values each: long beginnings shared by thousands of lines, runs of blanks,
// case told apart only past them, dates, and lines equal throughout.
TEST(ListLines, SortOfPaddedLinesIsTheStableOrderOfListLineLess) {
  const QString reasons[] = {QStringLiteral("Rata canone di locazione mensile"), QStringLiteral("Rata canone"),
                             QStringLiteral("rata canone"), QStringLiteral("Consegna delle chiavi"),
                             QStringLiteral("Conguaglio riscaldamento")};
  const QString places[] = {QStringLiteral("Appartamento in Via Roma"), QStringLiteral("Box in Via Roma"),
                            QStringLiteral("box in via roma"), QStringLiteral("Negozio in Piazza della Libert\u00e0")};
  std::vector<QString> lines;
  unsigned seed = 11;
  const auto next = [&seed](unsigned n) { return ((seed = seed * 1103515245u + 12345u) >> 16) % n; };
  for (qint64 n = 1; n <= 20000; ++n)
    lines.push_back(FixedWidth(reasons[next(5)], 30) + QStringLiteral("  ") + FixedWidth(places[next(4)], 30) +
                    QStringLiteral("  Data: %1/%2/2024").arg(next(3) + 1, 2, 10, QChar(u'0')).arg(next(2) + 1, 2, 10, QChar(u'0')) +
                    QStringLiteral("  Con. ") + (next(4) ? QStringLiteral("Rossi") : QStringLiteral("ROSSI")));
  ListedLines listed;
  ExpectSortedAsListLineLess(listed, lines);
}

// Lists that start with empty lines, hold only empty ones or hold them among
// others sort as ListLineLess orders them, empty lines first.
TEST(ListLines, SortOfListsWithEmptyLines) {
  std::vector<std::vector<QString>> lists = {
      {QString(), QString(), QStringLiteral("Rossi"), QString(), QStringLiteral("a")},
      {QString(), QString(), QString()},
      {QStringLiteral("b"), QString(), QString(QChar(u'\0')), QString(), QStringLiteral("B")},
  };
  // Many empty lines first, then lines of NULs that rank with them for their
  // first bytes and go on past them.
  lists.emplace_back(100);
  for (int i = 0; i < 100; ++i) lists.back().push_back(QString(9 + i % 3, QChar(u'\0')));
  for (const auto& lines : lists) {
    ListedLines listed;
    ExpectSortedAsListLineLess(listed, lines);
  }
}

// Lists already in order, in reverse order, rising then falling, or of two
// values alternating: the shapes that make a sort choose badly again and
// again still sort to the stable order.
TEST(ListLines, SortOfOrderedAndPatternedLists) {
  constexpr int kCount = 20000;
  const auto line = [](int v) { return QStringLiteral("Rata %1").arg(v, 6, 10, QChar(u'0')); };
  const std::pair<const char*, std::function<int(int)>> shapes[] = {
      {"ascending", [](int i) { return i; }},
      {"descending", [](int i) { return kCount - i; }},
      {"rising then falling", [](int i) { return i < kCount / 2 ? i : kCount - i; }},
      {"two values", [](int i) { return i % 2; }},
      {"sawtooth", [](int i) { return i % 97; }},
  };
  for (const auto& [name, value] : shapes) {
    SCOPED_TRACE(name);
    std::vector<QString> lines;
    for (int i = 0; i < kCount; ++i) lines.push_back(line(value(i)));
    ListedLines listed;
    ExpectSortedAsListLineLess(listed, lines);
  }
}

// Lines that branch off one long line, each at another of its bytes, upwards,
// downwards or in case alone, sorted in a thread with a small stack: the sort
// needs no more stack for long lines than for short ones.
TEST(ListLines, SortKeepsASmallStackWhateverTheLinesShare) {
  constexpr int kLength = 8000;
  QString base;
  unsigned seed = 5;
  const auto next = [&seed](unsigned n) { return ((seed = seed * 1103515245u + 12345u) >> 16) % n; };
  for (int i = 0; i < kLength; ++i) base += QChar(u'B' + next(24));
  std::vector<QString> lines{base};
  for (int i = 0; i < kLength; ++i) {
    QString line = base;
    const char16_t c = line[i].unicode();
    switch (i % 3) {
      case 0: line[i] = QChar(c + 1); break;
      case 1: line[i] = QChar(c - 1); break;
      default: line[i] = QChar(c + 32); break;  // the same letter in lower case: an equal line
    }
    lines.push_back(line);
  }
  std::vector<std::pair<QString, qint64>> expected;
  ListedLines listed;
  for (const QString& line : lines) {
    expected.emplace_back(line, qint64(expected.size()) + 1);
    listed.add(line, expected.back().second);
  }
  std::stable_sort(expected.begin(), expected.end(),
                   [](const auto& a, const auto& b) { return ListLineLess(a.first, b.first); });
  std::unique_ptr<QThread> sorting(QThread::create([&listed] { listed.sort(); }));
  sorting->setStackSize(512 * 1024);
  sorting->start();
  ASSERT_TRUE(sorting->wait(QDeadlineTimer(120000)));
  ASSERT_EQ(listed.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(listed.number(i), expected[i].second) << i;
    ASSERT_EQ(listed.line(i), expected[i].first) << i;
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
  EXPECT_ANY_THROW(ListLineFormat(layout, {Literal("\u2192")}));  // no such character in the code page
}

// Lines written straight into a list are the lines build() gives, for long
// fields whose bytes above 0x7F fall at every place in a group of sixteen,
// cut and padded as declared.
TEST(ListLines, WrittenIntoTheListAsBuilt) {
  static constexpr FieldSpec fields[] = {{"L", "txtL", 40, FieldKind::Text}, {"W", "txtW", 40, FieldKind::Text}};
  static const RecordLayout layout("LongRecord", fields);
  const ListLineFormat format(layout, {Literal("<"), Fixed("L", 20), Literal(">"), Whole("W")});
  const QString plain = QStringLiteral("Canone di locazione mensile appartament");  // 39 characters
  std::vector<QString> texts = {QString(), QStringLiteral("  "), QStringLiteral(" breve "), plain,
                                plain.left(16), plain.left(17) + QStringLiteral("   ")};
  for (int at : {0, 1, 15, 16, 17, 31, 38}) {
    QString t = plain;
    t[at] = at % 2 ? QChar(u'\u20ac') : QChar(u'\u00e8');
    texts.push_back(t);
  }
  ListedLines listed;
  std::vector<QString> expected;
  Record r(layout);
  qint64 n = 0;
  for (const QString& l : texts)
    for (const QString& w : {texts[3], texts.back(), texts[2]}) {
      r.setText(0, l);
      r.setText(1, w);
      const QString line = QStringLiteral("<") + FixedWidth(l.trimmed(), 20) + QStringLiteral(">") + w.trimmed();
      EXPECT_EQ(format.build(r), line);
      listed.add(format, r, ++n);
      expected.push_back(line);
    }
  ASSERT_EQ(listed.size(), static_cast<qsizetype>(expected.size()));
  for (qsizetype i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed.line(i), expected[i]) << i;
    EXPECT_EQ(listed.number(i), i + 1);
  }
  const ListedLines copy = listed;  // a copy keeps its own text
  listed = ListedLines();
  EXPECT_EQ(copy.line(copy.size() - 1), expected.back());
}

// A list far larger than its first block, with lines longer than a block
// among them: every line is kept whole and in order, in the list, in a copy
// and in a list it is moved into.
TEST(ListLines, ManyLinesAndLongOnesAreKeptWhole) {
  ListedLines listed;
  std::vector<QString> expected;
  for (qint64 n = 1; n <= 120000; ++n) {
    QString line = QStringLiteral("%1 Canone di locazione mensile \u20ac").arg(n, 7, 10, QChar(u'0'));
    if (n == 1 || n % 30000 == 0) line += QString(100000 + n, QChar(u'\u00e8'));  // longer than the first block
    listed.add(line, n);
    expected.push_back(line);
  }
  const ListedLines copy = listed;
  const ListedLines moved = std::move(listed);
  for (const ListedLines* l : {&copy, &moved}) {
    ASSERT_EQ(l->size(), static_cast<qsizetype>(expected.size()));
    for (qsizetype i = 0; i < l->size(); ++i) {
      ASSERT_EQ(l->number(i), i + 1);
      ASSERT_EQ(l->line(i), expected[i]) << i;
    }
  }
}

// A group of pieces is padded and cut as one: what a group writes beyond its
// width is cut before the next piece, in the built line and in the list.
TEST(ListLines, GroupsPaddedAndCutTogether) {
  static constexpr FieldSpec fields[] = {{"A", "txtA", 6, FieldKind::Text}, {"B", "txtB", 12, FieldKind::Text}};
  static const RecordLayout layout("GroupRecord", fields);
  const ListLineFormat format(layout, {FixedGroup(12, {Whole("A"), Literal(" + "), Whole("B")}), Literal("|"),
                                       FixedGroup(3, {Whole("A")}), Literal("\u20ac")});
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"1", "2"}, {" ab ", "  c  "}, {"abcdef", "ghijklmnopqr"}, {"\u00e8\u00e8", "\u20ac\u00e0x"}, {"", "123456789012"}};
  ListedLines listed;
  Record r(layout);
  for (const auto& [a, b] : cases) {
    r.setText(0, QString::fromUtf8(a));
    r.setText(1, QString::fromUtf8(b));
    const QString A = QString::fromUtf8(a).trimmed(), B = QString::fromUtf8(b).trimmed();
    const QString line = FixedWidth(A + QStringLiteral(" + ") + B, 12) + u'|' + FixedWidth(A, 3) + u'\u20ac';
    EXPECT_EQ(format.build(r), line) << a << " " << b;
    listed.add(format, r, listed.size() + 1);
    EXPECT_EQ(listed.line(listed.size() - 1), line);
  }
  EXPECT_ANY_THROW(ListLineFormat(layout, {FixedGroup(4, {FixedGroup(2, {Whole("A")})})}));
  EXPECT_ANY_THROW(ListLineFormat(layout, {FixedGroup(4, {Whole("C")})}));
}
