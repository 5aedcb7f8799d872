// RTF documents: the header and page, the escapes of fixed text and values,
// the atomic write, and a word processor reading hostile values back as text.
#include "common/RtfDocument.h"
#include "common/testing/Files.h"
#include "common/testing/OfficeReader.h"
#include "common/testing/PdfReader.h"
#include "common/testing/ReadOnly.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace domarel;
using namespace domarel::testing;

namespace {

// Font table entries as a caller passes them; the header wraps them in a fonttbl group.
const QString kFonts = QStringLiteral("{\\f0\\fnil Verdana;}{\\f1\\fswiss\\fprq2\\fcharset0 Verdana;}");

// Sizes are in twips: 11906 by 16838 is A4, 21 by 29.7 cm, and 1134 twips are 2 cm.
TEST(RtfDocument, HeaderDeclaresCodePageFontsColoursAndA4WithTwoCentimetreMargins) {
  const RtfDocument doc(kFonts);
  EXPECT_EQ(doc.bytes(),
            QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040"
                       "{\\fonttbl{\\f0\\fnil Verdana;}{\\f1\\fswiss\\fprq2\\fcharset0 Verdana;}}"
                       "{\\colortbl ;\\red0\\green0\\blue0;}"
                       "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134"));
}

TEST(RtfDocument, ValuesAreTrimmedTextThatNeverBecomesMarkup) {
  const struct {
    QString value;
    QByteArray written;
  } cases[] = {
      {QStringLiteral("  Rossi Mario \t"), "Rossi Mario"},
      {QStringLiteral("C:\\dati {x}"), "C:\\\\dati \\{x\\}"},
      {QStringLiteral("}{\\rtf1 \\par"), "\\}\\{\\\\rtf1 \\\\par"},
      {QStringLiteral("Nicol\u00f2 Perr\u00e8 \u20ac 5"), "Nicol\\'f2 Perr\\'e8 \\'80 5"},
      {QStringLiteral("\u0141ukasz"), "\\u321?ukasz"},
      {QStringLiteral("\u4e2d"), "\\u20013?"},
      {QStringLiteral("Roma\r\nMilano"), "Roma  Milano"},  // a pasted line break: blanks, words apart
      {QStringLiteral("a\tb\u0000c\u0085d"), "a b c d"},
      {QStringLiteral("\U0001F600"), "\\u-10179?\\u-8704?"},
      {QString(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RtfDocument::EscapeValue(c.value), c.written) << c.value.toStdString();
}

TEST(RtfDocument, FixedTextKeepsControlWordsAndEscapesItsLetters) {
  // Fixed text is markup: its backslashes and braces pass through, and only characters beyond
  // ASCII are escaped.
  EXPECT_EQ(RtfDocument::EscapeFixed(u"\\par \\pard\\qc\\b Propriet\u00e0\\b0  {\\i nota}\u00b9\u00b2"),
            QByteArray("\\par \\pard\\qc\\b Propriet\\'e0\\b0  {\\i nota}\\'b9\\'b2"));
  // Unlike in values, line breaks in fixed text are dropped rather than turned into blanks.
  EXPECT_EQ(RtfDocument::EscapeFixed(u"una\r\nriga"), QByteArray("unariga"));
}

// A value holding a line break and characters outside the code page must still leave only
// printable ASCII bytes.
TEST(RtfDocument, TheWholeDocumentIsOneLineOfAscii) {
  RtfDocument doc(kFonts);
  doc.fixed(u"\\pard Citt\u00e0:\\b  ").value(QStringLiteral("Forl\u00ec\nCesena \u0141\u00f3d\u017a")).fixed(u"\\b0\\par }");
  for (const char c : doc.bytes()) {
    EXPECT_NE(c, '\n');
    EXPECT_NE(c, '\r');
    EXPECT_GE(static_cast<unsigned char>(c), 0x20);
    EXPECT_LT(static_cast<unsigned char>(c), 0x80);
  }
}

// save writes all or nothing. Into a read-only folder it throws RtfError, the earlier content
// stays, and no other file is left beside it.
TEST(RtfDocument, SaveReplacesTheFileAndAFailedSaveKeepsTheOldOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Contratto.rtf"));
  RtfDocument first(kFonts);
  first.fixed(u"\\par primo\\par }");
  first.save(path);
  EXPECT_EQ(ReadAll(path), first.bytes());
  RtfDocument second(kFonts);
  second.fixed(u"\\par secondo\\par }");
  second.save(path);
  EXPECT_EQ(ReadAll(path), second.bytes());

  ReadOnlyGuard guard(dir.path());
  if (!guard.active()) GTEST_SKIP() << "the folder cannot be made read-only here";
  RtfDocument third(kFonts);
  third.fixed(u"\\par terzo\\par }");
  EXPECT_THROW(third.save(path), RtfError);
  EXPECT_EQ(ReadAll(path), second.bytes());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Contratto.rtf")});
}

// Needs LibreOffice. The saved file is read back as plain text and converted to PDF to check the
// page size.
TEST(RtfDocument, AWordProcessorReadsHostileValuesAsTextOnAnA4Page) {
  if (OfficeProgram().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Prova.rtf"));
  RtfDocument doc(kFonts);
  doc.fixed(u"\\viewkind4\\uc1\\pard\\cf1\\f1\\fs20 Primo:\\b  ")
      .value(QStringLiteral("}{\\rtf1 \\par"))
      .fixed(u"\\b0 ; secondo:\\b  ")
      .value(QStringLiteral("{\\field{\\*\\fldinst HYPERLINK \"x\"}}"))
      .fixed(u"\\b0 ; terzo:\\b  ")
      .value(QStringLiteral("\u0141ukasz Nicol\u00f2\r\nRoma"))
      .fixed(u"\\b0 .\\par IL LOCATORE:\\par FIRMA\\par IL CONDUTTORE:\\par FIRMA\\par }");
  doc.save(path);

  const QString text = OfficeText(path, dir.path());
  ASSERT_FALSE(text.isEmpty());
  // The markup inside each value must come back as literal text, and the third value's CR LF as
  // two blanks.
  EXPECT_TRUE(text.contains(QStringLiteral("Primo: }{\\rtf1 \\par; secondo: {\\field{\\*\\fldinst HYPERLINK \"x\"}}; "
                                           "terzo: \u0141ukasz Nicol\u00f2  Roma.")))
      << text.toStdString();
  // Both signature lines of the fixed text survive, so no value swallowed or broke the markup
  // after it.
  EXPECT_EQ(text.count(QStringLiteral("FIRMA")), 2);

  const QString pdf = ConvertWithOffice(path, QStringLiteral("pdf"), dir.path());
  ASSERT_FALSE(pdf.isEmpty());
  // The Page size line of the PDF names A4 only if the page set in the header was honoured.
  EXPECT_TRUE(PdfInfo(pdf, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")))
      << PdfInfo(pdf, QStringLiteral("Page size")).toStdString();
}

}  // namespace
