/*
 * Checks the code page 1252 conversion both ways over every byte and character kind, and the small
 * text helpers. These are trimming, ASCII upper case, the digit test, one-pass placeholder
 * filling, strict dd/mm/yyyy dates, clamped Left/Mid/Right and ASCII-only caseless search.
 */
#include "common/Cp1252.h"
#include "common/Text.h"

#include "common/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace domarel;

// All 256 bytes decode to one character each and encode back to the same bytes, undefined ones
// such as 0x81 included.
TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = FromCp1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(ToCp1252(text), all);
  EXPECT_EQ(text.at(0x80), QChar(0x20AC));  // euro sign
  EXPECT_EQ(text.at(0x92), QChar(0x2019));  // right single quote
  EXPECT_EQ(text.at(0xEC), QChar(0x00EC));  // ì
  EXPECT_EQ(text.at(0x81), QChar(0x0081));  // undefined byte kept as its control
}

// The decoding into a string or a buffer, which takes whole groups of bytes
// at once, gives each byte's character for every length and for every byte
// at every place of the text: a byte of 0x80-0x9F, a Latin-1 letter, ASCII.
TEST(Cp1252, DecodedWholeForEveryLengthAndPlace) {
  // Reference result: each byte decoded alone through Cp1252ToChar.
  const auto expected = [](const QByteArray& bytes) {
    QString out;
    for (const char b : bytes) out += Cp1252ToChar(static_cast<unsigned char>(b));
    return out;
  };
  // Lengths 0 to 40, each with one unusual byte put at every position among letters. The bytes are
  // both ends of 0x80-0x9F, a Latin-1 letter, the no-break space and DEL.
  for (int size = 0; size <= 40; ++size)
    for (const char odd : {'\x80', '\x9F', '\xE8', '\xA0', '\x7F'})
      for (int at = 0; at < std::max(size, 1); ++at) {
        QByteArray bytes(size, 'a');
        for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>('A' + i % 26);
        if (size > 0) bytes[at] = odd;
        QString appended = QStringLiteral("x");
        AppendCp1252(appended, bytes.constData(), bytes.size());
        EXPECT_EQ(appended, u'x' + expected(bytes)) << size << " " << at;
        // The buffer has one extra '#' cell, so any write past size units shows.
        std::vector<char16_t> buffer(static_cast<std::size_t>(size) + 1, u'#');
        DecodeCp1252(bytes.constData(), bytes.size(), buffer.data());
        EXPECT_EQ(QStringView(buffer.data(), size), expected(bytes)) << size << " " << at;
        EXPECT_EQ(buffer[static_cast<std::size_t>(size)], u'#');  // nothing written past the text
      }
}

// Each character outside the code page becomes one '?', and a surrogate pair one '?' in all. No
// expected bytes here hold a real '?', so FitsCp1252 must be false exactly where '?' appears.
TEST(Cp1252, EncodesKnownTextsAndReplacesTheRest) {
  struct Case {
    QString text;
    QByteArray bytes;
  } cases[] = {
      {QStringLiteral("S\u00ec"), QByteArray("\x53\xEC", 2)},
      {QStringLiteral("\u20ac 650,00"), QByteArray("\x80 650,00")},
      {QStringLiteral("citt\u00e0 \u201cbella\u201d"), QByteArray("citt\xE0 \x93" "bella\x94")},
      {QStringLiteral("\u0141\u00f3d\u017a"), QByteArray("?\xF3" "d?")},  // Ł and ź are not in the code page
      {QString::fromUtf8("casa \xF0\x9F\x8F\xA0!"), QByteArray("casa ?!")},  // one "?" for a surrogate pair
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToCp1252(c.text), c.bytes) << c.text.toStdString();
    EXPECT_EQ(FitsCp1252(c.text), !c.bytes.contains('?')) << c.text.toStdString();
  }
}

// Trim drops codes 0 to 32 at both ends, control characters included; an all-blank text gives an
// empty string.
TEST(Text, TrimUpperDigits) {
  EXPECT_EQ(Trim(QStringLiteral("\t\r\n  Rossi Mario \x01\x1f ")), QStringLiteral("Rossi Mario"));
  EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
  EXPECT_EQ(Trim(QStringLiteral("\u00a0x\u00a0")), QStringLiteral("\u00a0x\u00a0"));  // only codes <= 32 go
  // Only a-z change case; accented letters stay as they are.
  EXPECT_EQ(UpperAscii(QStringLiteral("rssmra80a01h501u \u00e0\u00e8")), QStringLiteral("RSSMRA80A01H501U \u00e0\u00e8"));
  // An empty text counts as all digits.
  EXPECT_TRUE(IsAllDigits(QString()));
  EXPECT_TRUE(IsAllDigits(QStringLiteral("0123456789")));
  EXPECT_FALSE(IsAllDigits(QStringLiteral("12 3")));
  EXPECT_FALSE(IsAllDigits(QStringLiteral("\u0663")));  // Arabic-Indic three is not 0-9
}

// Each placeholder is replaced once and its value is not scanned again, so {a} yields the literal
// {b}.
TEST(Text, PlaceholdersAreFilledInOnePass) {
  const auto value = [](const QString& name) {
    if (name == QLatin1String("a")) return QStringLiteral("{b}");  // put in, never read again
    if (name == QLatin1String("b")) return QStringLiteral("B");
    return QStringLiteral("<%1>").arg(name);
  };
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"no braces", "no braces"},
      {"{a} and {b}", "{b} and B"},
      {"{}", "<>"},
      {"x{b", "x{b"},             // no closing brace: left as it is
      {"}{b}}", "}B}"},
      {"{{b}", "<{b>"},           // the name runs to the first closing brace
  };
  for (const auto& [pattern, filled] : cases)
    EXPECT_EQ(FillPlaceholders(QString::fromUtf8(pattern), value), QString::fromUtf8(filled)) << pattern;
}

// Two-digit day and month, four-digit year from 0001 to 9999, slashes only, and nothing else.
// February 29 follows the Gregorian rule, so 2000 passes and 1900 fails.
TEST(Text, ValidDatesAreExactlyDdMmYyyyOnADayThatExists) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"01/01/2026", true},  {"29/02/2024", true},  {"29/02/2000", true},  {"31/12/9999", true},
      {"29/02/2026", false}, {"29/02/1900", false}, {"31/04/2026", false}, {"00/01/2026", false},
      {"01/13/2026", false}, {"1/1/2026", false},   {"01-01-2026", false}, {"01/01/26", false},
      {"01/01/2026 ", false}, {"", false},          {"aa/bb/cccc", false}, {"01/01/0000", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidDate(QString::fromLatin1(c.text)), c.valid) << c.text;
}

// Counts and positions out of range are clamped, not refused. MidStr counts from 1: position 3 of
// Domarel is m, position 6 with 10 characters gives only el, and position 0 with 2 gives just D.
TEST(Text, LeftMidRightStayInRange) {
  const QString s = QStringLiteral("Domarel");
  EXPECT_EQ(LeftStr(s, 3), QStringLiteral("Dom"));
  EXPECT_EQ(LeftStr(s, 99), s);
  EXPECT_EQ(LeftStr(s, -1), QString());
  EXPECT_EQ(MidStr(s, 3, 3), QStringLiteral("mar"));
  EXPECT_EQ(MidStr(s, 6, 10), QStringLiteral("el"));
  EXPECT_EQ(MidStr(s, 0, 2), QStringLiteral("D"));
  EXPECT_EQ(MidStr(s, 20, 2), QString());
  EXPECT_EQ(RightStr(s, 3), QStringLiteral("rel"));
  EXPECT_EQ(RightStr(s, 0), QString());
}

// Only A-Z and a-z fold, and an empty needle is always found. Ò and ò differ, but NICCOLò matches
// Niccolò because its non-ASCII letter is typed identically.
TEST(Text, CaselessOnlyForAsciiLetters) {
  EXPECT_TRUE(ContainsAsciiCaseless(QStringLiteral("De Luca Mario"), QStringLiteral("luca")));
  EXPECT_TRUE(ContainsAsciiCaseless(QStringLiteral("x"), QString()));
  EXPECT_FALSE(ContainsAsciiCaseless(QStringLiteral("NICCOL\u00d2"), QStringLiteral("niccol\u00f2")));
  EXPECT_TRUE(ContainsAsciiCaseless(QStringLiteral("Niccol\u00f2"), QStringLiteral("NICCOL\u00f2")));
}
