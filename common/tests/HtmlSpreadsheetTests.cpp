// The spreadsheet page: its exact bytes, and how cell texts are written.
#include "common/HtmlSpreadsheet.h"

#include "common/testing/Files.h"
#include "common/testing/TempFolder.h"

#include <gtest/gtest.h>

using namespace domarel;

namespace {

// Everything before the header row, for a worksheet named "Prova".
const QByteArray kStart =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Prova</x:Name>"
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
    "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";

const QByteArray kHeader =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Cognome</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=90>Importo</td></tr>";

// The opening of a data cell: aligned, and marked as text for both programs.
#define LEFT "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">"
#define RIGHT "<td style=\"text-align: right; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">"

HtmlSpreadsheetExport TwoColumns() {
  return HtmlSpreadsheetExport(QStringLiteral("Prova"),
                               {{QStringLiteral("Cognome"), 250}, {QStringLiteral("Importo"), 90, true}});
}

TEST(HtmlSpreadsheet, PageBytesOfTwoRows) {
  const QByteArray page = TwoColumns().page({
      {QStringLiteral("  Nicol\u00f2 <b>& \u0141\u00f3d\u017a "), QStringLiteral("\u20ac 450,00")},
      {QStringLiteral("Citt\u00e0"), QString()},
  });
  // The first cell loses its outer blanks. Characters in windows-1252 become single bytes, while Ł
  // and ź, outside that code page, become decimal references. The literal is split after "\xf3" so
  // the hex escape does not also take the following "d". A null QString gives an empty cell.
  const QByteArray expected =
      kStart + kHeader +
      "<tr>" LEFT "Nicol\xf2 &lt;b&gt;&amp; &#321;\xf3" "d&#378;</td>"
      RIGHT "\x80 450,00</td></tr>"
      "<tr>" LEFT "Citt\xe0</td>" RIGHT "</td></tr>"
      "</table></body></html>";
  EXPECT_EQ(page, expected);
  // For these inputs the whole page is one line, with no CR or LF between its tags.
  EXPECT_FALSE(page.contains('\r'));
  EXPECT_FALSE(page.contains('\n'));
}

TEST(HtmlSpreadsheet, NoRowsGivesTheHeaderRowAlone) {
  // Even with no rows, the table still holds the header row and is closed.
  EXPECT_EQ(TwoColumns().page(std::vector<QStringList>{}), kStart + kHeader + "</table></body></html>");
}

TEST(HtmlSpreadsheet, ShortRowsGetEmptyCellsAndLongRowsAreCut) {
  // Every row gets exactly one cell per column. The one-cell row gains an empty right-aligned
  // cell, and "oltre", past the second column, is dropped.
  const QByteArray page = TwoColumns().page({{QStringLiteral("solo")}, {"a", "b", "oltre"}});
  EXPECT_TRUE(page.endsWith(
      "<tr>" LEFT "solo</td>" RIGHT "</td></tr>"
      "<tr>" LEFT "a</td>" RIGHT "b</td></tr></table></body></html>"));
}

TEST(HtmlSpreadsheet, CellTexts) {
  // Each case pairs an input with its exact bytes. Outer whitespace, tabs and CRLF included, is
  // trimmed, but inner line breaks stay. A double quote is escaped and a single quote is not. A
  // surrogate pair becomes one reference to its code point, and a lone high surrogate becomes
  // reference 65533.
  const struct {
    QString text;
    QByteArray bytes;
  } cases[] = {
      {QStringLiteral("Via Roma, 1"), "Via Roma, 1"},
      {QStringLiteral("\t  spazi  \r\n"), "spazi"},
      {QStringLiteral(" "), ""},
      {QStringLiteral("a<b>c&d\"e'f"), "a&lt;b&gt;c&amp;d&quot;e'f"},
      {QStringLiteral("&amp;"), "&amp;amp;"},                            // never read back as an entity
      {QStringLiteral("riga\r\nnuova"), "riga\r\nnuova"},                // inner line breaks stay
      {QStringLiteral("\u00e0\u00e8\u00e9\u00ec\u00f2\u00f9\u00b0"), "\xe0\xe8\xe9\xec\xf2\xf9\xb0"},
      {QStringLiteral("\u20ac\u201c\u201d\u2026\u0160\u017e"), "\x80\x93\x94\x85\x8a\x9e"},
      {QStringLiteral("\u0141\u0119\u2248"), "&#321;&#281;&#8776;"},
      {QStringLiteral("\U0001F600!"), "&#128512;!"},                      // a whole pair, one character
      {QString(QChar(0xD800)) + QStringLiteral("x"), "&#65533;x"},        // half a pair
  };
  // The text is streamed after a failure so the failing case can be told apart from the others.
  for (const auto& c : cases) EXPECT_EQ(HtmlSpreadsheetExport::CellBytes(c.text), c.bytes) << c.text.toStdString();
}

TEST(HtmlSpreadsheet, HeadersAndWorksheetNameAreEscapedToo) {
  // The worksheet name and the header titles go through the same escaping as cell texts.
  const QByteArray page = HtmlSpreadsheetExport(QStringLiteral("A&B"), {{QStringLiteral("Propriet\u00e0 <x>"), 10}})
                              .page(std::vector<QStringList>{});
  EXPECT_TRUE(page.contains("<x:Name>A&amp;B</x:Name>"));
  EXPECT_TRUE(page.contains("width=10>Propriet\xe0 &lt;x&gt;</td>"));
}

TEST(HtmlSpreadsheet, TheStreamedFileIsThePage) {
  // Enough rows for the writer to hand the file several blocks.
  std::vector<QStringList> rows;
  // Each of the 6000 rows is trimmed and escaped like any cell. The size check below makes sure
  // the page passes 1 << 19 = 524288 bytes.
  for (int r = 0; r < 6000; ++r)
    rows.push_back({QStringLiteral(" Riga %1 \u20ac & \u0141 ").arg(r), QString::number(r * 7) + QStringLiteral(",00")});
  domarel::testing::TempProgramFolder folder;
  const QString path = folder.file(QStringLiteral("Prova.xls"));
  const HtmlSpreadsheetExport format = TwoColumns();
  // write() takes only the row count and pulls each cell through the callback by row and column
  // index. Its file must match page() on the same rows byte for byte.
  ASSERT_TRUE(format.write(path, static_cast<int>(rows.size()),
                           [&rows](int r, int c) { return rows[static_cast<std::size_t>(r)].at(c); }));
  const QByteArray page = format.page(rows);
  // This guards the premise that the output is large enough, so a short page cannot let the
  // comparison pass trivially.
  EXPECT_GT(page.size(), 1 << 19);
  EXPECT_EQ(domarel::testing::ReadAll(path), page);
}

}  // namespace
