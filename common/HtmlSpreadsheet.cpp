#include "HtmlSpreadsheet.h"

#include "Cp1252.h"

#include <QSaveFile>
#include <QStringView>

namespace domarel {
namespace {

// The start of the page up to the opening of the header row's first cell,
// split around the worksheet name.
constexpr char kPageStart[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>";
constexpr char kAfterName[] =
    "</x:Name>"
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head><body><table x:str>";
constexpr char kHeaderOpen[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
// Data cells are text: sdnum for LibreOffice, mso-number-format for Excel.
constexpr char kLeftOpen[] = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
constexpr char kRightOpen[] = "<td style=\"text-align: right; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
constexpr char kCellClose[] = "</td>";
constexpr char kRowOpen[] = "<tr>";
constexpr char kRowClose[] = "</tr>";
constexpr char kPageEnd[] = "</table></body></html>";

void AppendReference(QByteArray& out, char32_t code) {
  out.append("&#");
  out.append(QByteArray::number(static_cast<quint32>(code)));
  out.append(';');
}

// The byte of a character that stands for itself in the page, or -1 for one
// that must be written as an entity or a character reference.
inline int PlainByte(QChar ch) {
  const char16_t u = ch.unicode();
  if (u < 0x80) return (u == u'&' || u == u'<' || u == u'>' || u == u'"') ? -1 : u;
  if (u >= 0xA0 && u <= 0xFF) return u;
  return ch.isSurrogate() ? -1 : CharToCp1252(ch);
}

// Appends text as it must stand inside an element of the page.
void AppendEscaped(QByteArray& out, QStringView text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    // A run of characters written as their own bytes, copied in one go.
    qsizetype end = i;
    while (end < n && PlainByte(text[end]) >= 0) ++end;
    if (end > i) {
      const qsizetype at = out.size();
      out.resize(at + (end - i));
      char* dst = out.data() + at;
      for (qsizetype k = i; k < end; ++k) *dst++ = static_cast<char>(PlainByte(text[k]));
      i = end;
      if (i == n) break;
    }
    const QChar ch = text[i];
    switch (ch.unicode()) {
      case u'&': out.append("&amp;"); break;
      case u'<': out.append("&lt;"); break;
      case u'>': out.append("&gt;"); break;
      case u'"': out.append("&quot;"); break;
      default:
        if (ch.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
          AppendReference(out, QChar::surrogateToUcs4(ch, text[i + 1]));
          ++i;
        } else if (ch.isSurrogate()) {  // half a pair: not a character at all
          AppendReference(out, 0xFFFD);
        } else {
          AppendReference(out, ch.unicode());
        }
    }
    ++i;
  }
}

// The text without the leading and trailing characters of code 32 or lower.
QStringView Trimmed(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= 32) ++begin;
  while (end > begin && text[end - 1].unicode() <= 32) --end;
  return QStringView(text).sliced(begin, end - begin);
}

}  // namespace

HtmlSpreadsheetExport::HtmlSpreadsheetExport(QString worksheet, std::vector<SpreadsheetColumn> columns)
    : worksheet_(std::move(worksheet)), columns_(std::move(columns)), openLeft_(kLeftOpen), openRight_(kRightOpen) {
  head_.append(kPageStart);
  AppendEscaped(head_, worksheet_);
  head_.append(kAfterName);
  head_.append(kRowOpen);
  for (const auto& column : columns_) {
    head_.append(kHeaderOpen);
    head_.append(QByteArray::number(column.width));
    head_.append('>');
    AppendEscaped(head_, column.header);
    head_.append(kCellClose);
  }
  head_.append(kRowClose);
}

QByteArray HtmlSpreadsheetExport::CellBytes(const QString& text) {
  QByteArray out;
  AppendEscaped(out, Trimmed(text));
  return out;
}

namespace {

// The rows of a cell source, each text kept until the next cell is asked for.
class SourceTable : public CellTable {
 public:
  SourceTable(int rows, const HtmlSpreadsheetExport::CellSource& cell) : rows_(rows), cell_(cell) {}
  int rowCount() const override { return rows_; }
  QStringView cell(int row, int column) const override {
    last_ = cell_(row, column);
    return last_;
  }

 private:
  int rows_;
  const HtmlSpreadsheetExport::CellSource& cell_;
  mutable QString last_;
};

constexpr qsizetype kBlock = qsizetype(1) << 18;

}  // namespace

bool HtmlSpreadsheetExport::writePage(const CellTable& table, QByteArray& out,
                                 const std::function<bool(QByteArray&)>& flush) const {
  out.append(head_);
  const int rowCount = table.rowCount();
  const int columnCount = static_cast<int>(columns_.size());
  for (int r = 0; r < rowCount; ++r) {
    out.append(kRowOpen);
    for (int c = 0; c < columnCount; ++c) {
      out.append(columns_[c].rightAligned ? openRight_ : openLeft_);
      const QStringView text = table.cell(r, c);
      qsizetype begin = 0;
      qsizetype end = text.size();
      while (begin < end && text[begin].unicode() <= 32) ++begin;
      while (end > begin && text[end - 1].unicode() <= 32) --end;
      AppendEscaped(out, text.sliced(begin, end - begin));
      out.append(kCellClose);
    }
    out.append(kRowClose);
    if (flush && out.size() >= kBlock && !flush(out)) return false;
  }
  out.append(kPageEnd);
  return !flush || flush(out);
}

QByteArray HtmlSpreadsheetExport::page(const CellTable& table) const {
  QByteArray out;
  // Room for the fixed pieces and a short text per cell; longer texts grow it.
  const qsizetype perRow = 9 + static_cast<qsizetype>(columns_.size()) * (openLeft_.size() + 5 + 16);
  out.reserve(head_.size() + table.rowCount() * perRow + 32);
  writePage(table, out, nullptr);
  return out;
}

QByteArray HtmlSpreadsheetExport::page(int rowCount, const CellSource& cell) const {
  return page(SourceTable(rowCount, cell));
}

QByteArray HtmlSpreadsheetExport::page(const std::vector<QStringList>& rows) const {
  return page(static_cast<int>(rows.size()), [&rows](int r, int c) {
    const QStringList& row = rows[static_cast<std::size_t>(r)];
    return c < row.size() ? row.at(c) : QString();
  });
}

bool HtmlSpreadsheetExport::write(const QString& path, const CellTable& table) const {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray block;
  block.reserve(kBlock + 4096);
  const bool written = writePage(table, block, [&file](QByteArray& out) {
    const bool ok = file.write(out) == out.size();
    out.truncate(0);
    return ok;
  });
  if (!written) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool HtmlSpreadsheetExport::write(const QString& path, int rowCount, const CellSource& cell) const {
  return write(path, SourceTable(rowCount, cell));
}

}  // namespace domarel
