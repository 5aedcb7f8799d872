#include "ListSearch.h"

#include "ArchiveScan.h"
#include "Cp1252.h"
#include "Text.h"

#include <algorithm>
#include <string>

namespace domarel {
namespace {
QString FoldLower(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    if (c.unicode() >= u'A' && c.unicode() <= u'Z') c = QChar(static_cast<char16_t>(c.unicode() + 32));
  return out;
}
}  // namespace

QString FixedWidth(const QString& text, int n) { return text.left(n).leftJustified(n, u' '); }

bool CriterionFound(const QString& criterion, const QString& field) {
  return !criterion.isEmpty() && ContainsAsciiCaseless(field, criterion);
}

int CountCriteria(const std::vector<QString>& criteria) {
  int count = 0;
  for (const auto& c : criteria)
    if (!Trim(c).isEmpty()) ++count;
  return count;
}

bool MatchesCriteria(const std::vector<QString>& criteria, const std::vector<QString>& fields) {
  for (std::size_t i = 0; i < criteria.size() && i < fields.size(); ++i) {
    if (Trim(criteria[i]).isEmpty()) continue;
    if (!CriterionFound(criteria[i], fields[i])) return false;
  }
  return true;
}

bool ListLineLess(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  const char16_t* p = reinterpret_cast<const char16_t*>(a.constData());
  const char16_t* q = reinterpret_cast<const char16_t*>(b.constData());
  // Equal characters are passed over in one sweep; only a difference is folded.
  for (qsizetype i = 0; i < n; ++i) {
    i = std::mismatch(p + i, p + n, q + i).first - p;
    if (i == n) break;
    char16_t x = p[i], y = q[i];
    if (x >= u'a' && x <= u'z') x -= 32;
    if (y >= u'a' && y <= u'z') y -= 32;
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

int FindNextInList(const QStringList& lines, int selected, const QString& text, QString& lastSearchText) {
  const int count = static_cast<int>(lines.size());
  if (count == 0) return -1;
  if (selected < 0 || selected >= count) selected = 0;
  const QString key = FoldLower(text);
  const auto matches = [&](int i) { return CriterionFound(key, lines.at(i)); };
  int found = -1;
  int start = selected;
  if (key != lastSearchText) {
    start = 0;
    if (matches(0)) found = 0;
  }
  for (int step = 1; found < 0 && step <= count; ++step) {
    const int i = (start + step) % count;
    if (matches(i)) found = i;
  }
  lastSearchText = key;
  return found >= 0 ? found : selected;
}

namespace {
inline char FoldByte(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
inline char LowerByte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
}  // namespace

FieldCriterion::FieldCriterion(const RecordLayout& layout, int field, const QString& criterion)
    : offset_(layout.offset(field)), width_(layout.fields()[field].width), possible_(!criterion.isEmpty()) {
  // The code page maps its 256 bytes one to one onto 256 characters, so the
  // comparison of characters is the comparison of their bytes.
  folded_.reserve(criterion.size());
  for (const QChar ch : criterion) {
    const int b = CharToCp1252(ch);
    if (b < 0) {
      possible_ = false;
      break;
    }
    folded_.append(FoldByte(static_cast<char>(b)));
  }
}

bool FieldCriterion::foundIn(const Record& record) const {
  if (!possible_) return false;
  const char* data = record.bytes().constData() + offset_;
  const qsizetype length = std::min<int>(static_cast<unsigned char>(data[0]), width_);
  const char* text = data + 1;
  const qsizetype n = folded_.size();
  const char* needle = folded_.constData();
  for (qsizetype i = 0; i + n <= length; ++i) {
    if (FoldByte(text[i]) != needle[0]) continue;
    qsizetype j = 1;
    while (j < n && FoldByte(text[i + j]) == needle[j]) ++j;
    if (j == n) return true;
  }
  return false;
}

FieldEquals::FieldEquals(const RecordLayout& layout, int field, const QString& wanted, bool ignoreAsciiCase)
    : offset_(layout.offset(field)), width_(layout.fields()[field].width), ignoreCase_(ignoreAsciiCase), possible_(true) {
  wanted_.reserve(wanted.size());
  for (const QChar ch : wanted) {
    const int b = CharToCp1252(ch);
    if (b < 0) {
      possible_ = false;
      break;
    }
    wanted_.append(ignoreCase_ ? LowerByte(static_cast<char>(b)) : static_cast<char>(b));
  }
}

bool FieldEquals::in(const Record& record) const {
  if (!possible_) return false;
  // The stored text trimmed as Record::text trims it: bytes up to 32 are the
  // same characters in the code page.
  const char* data = record.bytes().constData() + offset_;
  const char* begin = data + 1;
  const char* end = begin + std::min<int>(static_cast<unsigned char>(data[0]), width_);
  while (begin < end && static_cast<unsigned char>(*begin) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(end[-1]) <= 32) --end;
  if (end - begin != wanted_.size()) return false;
  const char* want = wanted_.constData();
  if (!ignoreCase_) return std::equal(begin, end, want);
  for (; begin < end; ++begin, ++want)
    if (LowerByte(*begin) != *want) return false;
  return true;
}

ListLineFormat::ListLineFormat(const RecordLayout& layout, const std::vector<ListLinePiece>& pieces)
    : layout_(&layout) {
  for (const auto& p : pieces) {
    Piece piece{p.kind, {}, 0, 0, p.width};
    if (p.kind == ListLinePiece::Kind::Literal) {
      piece.literal = QString::fromUtf8(p.text);
    } else {
      const int field = layout.require(p.text);
      piece.offset = layout.offset(field);
      piece.stored = layout.fields()[field].width;
    }
    capacity_ += p.kind == ListLinePiece::Kind::Literal ? piece.literal.size()
                 : p.kind == ListLinePiece::Kind::Fixed   ? p.width
                                                           : piece.stored;
    pieces_.push_back(std::move(piece));
  }
}

QString ListLineFormat::build(const char* record) const {
  // One allocation: the line is written in place, then cut to its length.
  QString line(capacity_, Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(line.data());
  char16_t* const start = out;
  for (const Piece& p : pieces_) {
    if (p.kind == ListLinePiece::Kind::Literal) {
      for (const QChar c : p.literal) *out++ = c.unicode();
      continue;
    }
    // The stored text: length byte clamped to the field, blanks and controls trimmed.
    const char* data = record + p.offset;
    const char* begin = data + 1;
    const char* end = begin + std::min<int>(static_cast<unsigned char>(data[0]), p.stored);
    while (begin < end && static_cast<unsigned char>(*begin) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(end[-1]) <= 32) --end;
    if (p.kind == ListLinePiece::Kind::Fixed && end - begin > p.width) end = begin + p.width;
    char16_t* const pieceStart = out;
    for (; begin < end; ++begin) {
      const auto b = static_cast<unsigned char>(*begin);
      *out++ = b < 0x80 ? char16_t(b) : Cp1252ToChar(b).unicode();
    }
    if (p.kind == ListLinePiece::Kind::Fixed)
      while (out - pieceStart < p.width) *out++ = u' ';
  }
  line.truncate(out - start);
  return line;
}

std::vector<ListedRecord> SearchArchive(ArchiveFile& file, const RecordLayout& layout, const std::vector<int>& fields,
                                        const std::vector<QString>& criteria,
                                        const std::function<QString(const Record&)>& listLine) {
  // Only the counted criteria are sought.
  std::vector<FieldCriterion> sought;
  for (std::size_t i = 0; i < criteria.size() && i < fields.size(); ++i)
    if (!Trim(criteria[i]).isEmpty()) sought.emplace_back(layout, fields[i], criteria[i]);
  std::vector<ListedRecord> listed;
  ArchiveScan scan(file, layout);
  while (const Record* record = scan.next()) {
    const bool match =
        std::all_of(sought.begin(), sought.end(), [record](const FieldCriterion& c) { return c.foundIn(*record); });
    if (match) listed.push_back({listLine(*record), scan.number()});
  }
  SortListed(listed);
  return listed;
}

void SortListed(std::vector<ListedRecord>& listed) {
  // Each line once as a byte key (every character folded as ListLineLess
  // folds it, high byte first), so that a comparison is one memcmp.
  const std::size_t n = listed.size();
  std::vector<std::string> keys(n);
  for (std::size_t i = 0; i < n; ++i) {
    const QString& line = listed[i].line;
    std::string& key = keys[i];
    key.resize(2 * static_cast<std::size_t>(line.size()));
    char* out = key.data();
    for (const QChar ch : line) {
      char16_t c = ch.unicode();
      if (c >= u'a' && c <= u'z') c -= 32;
      *out++ = static_cast<char>(c >> 8);
      *out++ = static_cast<char>(c & 0xFF);
    }
  }
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
    const int c = keys[a].compare(keys[b]);
    return c != 0 ? c < 0 : a < b;  // equal lines stay in file order
  });
  std::vector<ListedRecord> sorted;
  sorted.reserve(n);
  for (const std::size_t i : order) sorted.push_back(std::move(listed[i]));
  listed = std::move(sorted);
}

}  // namespace domarel
