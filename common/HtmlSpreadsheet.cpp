#include "HtmlSpreadsheet.h"

#include "Cp1252.h"
#include "SaveFile.h"

#include <QSaveFile>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// At most this many bytes stand for one UTF-16 unit in the page ("&#65533;").
constexpr qsizetype kMaxBytesPerUnit = 8;

// The bytes of the characters below 256 that stand for themselves in the
// page; -1 for those written as an entity or a character reference (& < > "
// and the C1 controls the code page has no byte for).
constexpr std::array<short, 256> kPlain = [] {
  std::array<short, 256> table{};
  for (int u = 0; u < 256; ++u) table[u] = static_cast<short>(u);
  for (const int u : {'&', '<', '>', '"'}) table[u] = -1;
  for (int u = 0x80; u < 0xA0; ++u) table[u] = -1;
  return table;
}();

char* PutText(char* dst, const char* text) {
  while (*text) *dst++ = *text++;
  return dst;
}

char* PutReference(char* dst, char32_t code) {
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + code % 10);
    code /= 10;
  } while (code > 0);
  *dst++ = '&';
  *dst++ = '#';
  while (n > 0) *dst++ = digits[--n];
  *dst++ = ';';
  return dst;
}

// Writes text as it must stand inside an element of the page into dst, which
// has room for kMaxBytesPerUnit bytes per unit; returns the end.
char* PutEscaped(char* dst, QStringView text) {
  const qsizetype n = text.size();
  const char16_t* src = text.utf16();
#ifdef __SSE2__
  // Eight units at a time while they are ASCII other than & < > ", which
  // stand for themselves; dst has room for eight bytes per unit. Eight units
  // that are not all so go one by one.
  const __m128i limit = _mm_set1_epi16(0x7F);
  const __m128i amp = _mm_set1_epi16('&'), lt = _mm_set1_epi16('<'), gt = _mm_set1_epi16('>'),
                quot = _mm_set1_epi16('"');
  qsizetype single = 0;  // units up to here go one by one
#endif
  for (qsizetype i = 0; i < n; ++i) {
#ifdef __SSE2__
    if (i >= single && i + 8 <= n) {
      const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      // A unit is ASCII when neither its high byte nor its low byte tops 0x00 7F.
      const __m128i ascii = _mm_cmpeq_epi16(_mm_max_epu8(units, limit), limit);
      const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, amp), _mm_cmpeq_epi16(units, lt)),
                                           _mm_or_si128(_mm_cmpeq_epi16(units, gt), _mm_cmpeq_epi16(units, quot)));
      if (_mm_movemask_epi8(_mm_andnot_si128(special, ascii)) == 0xFFFF) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(units, units));
        dst += 8;
        i += 7;
        continue;
      }
      single = i + 8;
    }
#endif
    const char16_t u = src[i];
    if (u < 256 && kPlain[u] >= 0) {
      *dst++ = static_cast<char>(kPlain[u]);
      continue;
    }
    switch (u) {
      case u'&': dst = PutText(dst, "&amp;"); continue;
      case u'<': dst = PutText(dst, "&lt;"); continue;
      case u'>': dst = PutText(dst, "&gt;"); continue;
      case u'"': dst = PutText(dst, "&quot;"); continue;
      default: break;
    }
    const QChar ch(u);
    if (ch.isHighSurrogate() && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) {
      dst = PutReference(dst, QChar::surrogateToUcs4(u, src[i + 1]));
      ++i;
    } else if (ch.isSurrogate()) {  // half a pair: not a character at all
      dst = PutReference(dst, 0xFFFD);
    } else if (const int b = CharToCp1252(ch); b >= 0) {
      *dst++ = static_cast<char>(b);
    } else {
      dst = PutReference(dst, u);
    }
  }
  return dst;
}

// Appends text as it must stand inside an element of the page.
void AppendEscaped(QByteArray& out, QStringView text) {
  const qsizetype at = out.size();
  out.resize(at + text.size() * kMaxBytesPerUnit);
  char* end = PutEscaped(out.data() + at, text);
  out.resize(end - out.constData());
}

// The page as it is built: a buffer filled through a pointer, handed on in
// blocks when a flush is given, kept whole otherwise.
class PageBuffer {
 public:
  explicit PageBuffer(const std::function<bool(const char*, qsizetype)>& flush) : flush_(flush) {}

  // Room for n more bytes; commit the end of what was written there.
  char* room(qsizetype n) {
    if (used_ + n > static_cast<qsizetype>(bytes_.size())) bytes_.resize(std::max<std::size_t>(used_ + n, bytes_.size() * 2));
    return bytes_.data() + used_;
  }
  void commit(const char* end) { used_ = end - bytes_.data(); }
  void put(const QByteArray& piece) {
    char* at = room(piece.size());
    std::memcpy(at, piece.constData(), static_cast<std::size_t>(piece.size()));
    commit(at + piece.size());
  }
  // Hands the bytes on once a block is full (always with last); false when
  // the flush fails.
  bool flush(bool last) {
    if (!flush_ || (!last && used_ < kBlock)) return true;
    const bool ok = flush_(bytes_.data(), used_);
    used_ = 0;
    return ok;
  }
  QByteArray take() const { return QByteArray(bytes_.data(), used_); }

  static constexpr qsizetype kBlock = qsizetype(1) << 18;

 private:
  const std::function<bool(const char*, qsizetype)>& flush_;
  std::vector<char> bytes_ = std::vector<char>(kBlock + 65536);
  qsizetype used_ = 0;
};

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

}  // namespace

bool HtmlSpreadsheetExport::writePage(const CellTable& table,
                                     const std::function<bool(const char*, qsizetype)>& flush,
                                     QByteArray* whole) const {
  PageBuffer out(flush);
  out.put(head_);
  const int rowCount = table.rowCount();
  const int columnCount = static_cast<int>(columns_.size());
  const QByteArray rowOpen(kRowOpen), rowClose(kRowClose), cellClose(kCellClose);
  for (int r = 0; r < rowCount; ++r) {
    out.put(rowOpen);
    for (int c = 0; c < columnCount; ++c) {
      const QByteArray& open = columns_[c].rightAligned ? openRight_ : openLeft_;
      const QStringView text = table.cell(r, c);
      qsizetype begin = 0;
      qsizetype end = text.size();
      while (begin < end && text[begin].unicode() <= 32) ++begin;
      while (end > begin && text[end - 1].unicode() <= 32) --end;
      char* at = out.room(open.size() + (end - begin) * kMaxBytesPerUnit + cellClose.size());
      std::memcpy(at, open.constData(), static_cast<std::size_t>(open.size()));
      at = PutEscaped(at + open.size(), text.sliced(begin, end - begin));
      std::memcpy(at, cellClose.constData(), static_cast<std::size_t>(cellClose.size()));
      out.commit(at + cellClose.size());
    }
    out.put(rowClose);
    if (!out.flush(false)) return false;
  }
  out.put(QByteArray(kPageEnd));
  if (whole) *whole = out.take();
  return out.flush(true);
}

QByteArray HtmlSpreadsheetExport::page(const CellTable& table) const {
  QByteArray out;
  writePage(table, nullptr, &out);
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
  const bool written = writePage(table, [&file](const char* data, qsizetype size) {
    return file.write(data, size) == size;
  });
  if (!written) {
    file.cancelWriting();
    return false;
  }
  return CommitSaveFile(file);
}

bool HtmlSpreadsheetExport::write(const QString& path, int rowCount, const CellSource& cell) const {
  return write(path, SourceTable(rowCount, cell));
}

}  // namespace domarel
