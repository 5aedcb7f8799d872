#include "ListSearch.h"

#include "ArchiveScan.h"
#include "Cp1252.h"
#include "Text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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

namespace {

// The sort of SortListed: a three-way radix quicksort on one word of a line
// at a time, a word being eight characters folded as ListLineLess folds them,
// the first in the high bits, so that comparing two words compares eight
// characters. Each line's word at a depth is read once per partitioning pass
// and kept beside its index, and the words every line of an equal part
// shares (a reason or property padded to its width) are passed over in one
// sweep: a long common beginning is no longer compared again at every
// comparison, and no key is allocated.
class LineSorter {
 public:
  explicit LineSorter(const std::vector<ListedRecord>& listed) : entries_(listed.size()) {
    for (std::size_t i = 0; i < listed.size(); ++i)
      entries_[i] = {0, reinterpret_cast<const char16_t*>(listed[i].line.constData()),
                     static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(listed[i].line.size())};
  }

  // The indices of the lines in their order.
  std::vector<std::uint32_t> order() {
    load(entries_.data(), entries_.data() + entries_.size(), 0);
    sort(entries_.data(), entries_.data() + entries_.size(), 0);
    std::vector<std::uint32_t> out(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) out[i] = entries_[i].index;
    return out;
  }

 private:
  // Eight characters: two groups of four.
  using Word = unsigned __int128;
  struct Entry {
    Word word;  // the word at the depth being sorted
    const char16_t* text;
    std::uint32_t index;
    std::uint32_t size;  // the line's characters
  };

  // The word at depth: characters depth * 8 on, folded, the first in the
  // high bits; past the end of the line a character below every other.
  static Word wordAt(const Entry& e, std::size_t depth) {
    return Word(quarterAt(e, 2 * depth)) << 64 | quarterAt(e, 2 * depth + 1);
  }
  // Four characters from group * 4 on.
  static std::uint64_t quarterAt(const Entry& e, std::size_t group) {
    const std::size_t at = group * 4;
    if (at >= e.size) return 0;
    const char16_t* c = e.text + at;
    if (e.size - at < 4) {
      std::uint64_t w = 0;
      for (std::size_t k = 0; k < 4; ++k) {
        char16_t x = at + k < e.size ? c[k] : 0;
        if (x >= u'a' && x <= u'z') x -= 32;
        w = (w << 16) | x;
      }
      return w;
    }
    std::uint64_t x = 0;
    for (std::size_t k = 0; k < 4; ++k) x |= std::uint64_t(c[k]) << (48 - 16 * k);
    // a-z to A-Z in the four lanes at once: a lane's top bit marks 0x61 <= v <= 0x7A.
    constexpr std::uint64_t kTop = 0x8000800080008000ull;
    const std::uint64_t atLeastA = (x | kTop) - 0x0061006100610061ull;
    const std::uint64_t aboveZ = (x | kTop) - 0x007B007B007B007Bull;
    const std::uint64_t lower = atLeastA & ~aboveZ & ~x & kTop;
    return x - (lower >> 10);
  }
  static void load(Entry* begin, Entry* end, std::size_t depth) {
    for (Entry* e = begin; e < end; ++e) e->word = wordAt(*e, depth);
  }
  // Some line goes on past the words before depth.
  static bool anyLonger(const Entry* begin, const Entry* end, std::size_t depth) {
    for (const Entry* e = begin; e < end; ++e)
      if (e->size > 8 * depth) return true;
    return false;
  }
  // Lines equal up to their padding: the shorter first, then file order.
  static bool tieLess(const Entry& a, const Entry& b) {
    return a.size != b.size ? a.size < b.size : a.index < b.index;
  }
  // a before b, both known equal before depth (a.word and b.word at depth).
  static bool less(const Entry& a, const Entry& b, std::size_t depth) {
    const std::size_t words = (std::max(a.size, b.size) + 7) / 8;
    for (std::size_t d = depth; d < words; ++d) {
      const Word x = wordAt(a, d), y = wordAt(b, d);
      if (x != y) return x < y;
    }
    return tieLess(a, b);
  }

  static void sort(Entry* begin, Entry* end, std::size_t depth) {
    while (end - begin > 1) {
      if (end - begin <= 16) {
        for (Entry* i = begin + 1; i < end; ++i) {
          const Entry e = *i;
          Entry* j = i;
          for (; j > begin && less(e, j[-1], depth); --j) *j = j[-1];
          *j = e;
        }
        return;
      }
      // The median of three words as the pivot.
      const Word a = begin->word, b = begin[(end - begin) / 2].word, c = end[-1].word;
      const Word pivot = a < b ? (b < c ? b : (a < c ? c : a)) : (a < c ? a : (b < c ? c : b));
      // Three parts: [begin, lt) below, [lt, gt) equal, [gt, end) above.
      Entry* lt = begin;
      Entry* i = begin;
      Entry* gt = end;
      while (i < gt) {
        if (i->word < pivot) std::swap(*lt++, *i++);
        else if (i->word > pivot) std::swap(*i, *--gt);
        else ++i;
      }
      sort(begin, lt, depth);
      sort(gt, end, depth);
      // The equal part goes on past the words all its lines share with its
      // first one (blanks padding a field), unless every line in it has ended.
      std::size_t next = depth + 1;
      if (!anyLonger(lt, gt, next)) {
        std::sort(lt, gt, tieLess);
        return;
      }
      std::size_t common = std::numeric_limits<std::size_t>::max();
      for (Entry* e = lt + 1; e < gt && common > 0; ++e) {
        const std::size_t words = (std::max(e->size, lt->size) + 7) / 8;
        std::size_t k = 0;
        while (k < common && next + k < words && wordAt(*e, next + k) == wordAt(*lt, next + k)) ++k;
        common = k;
      }
      next += common;
      if (!anyLonger(lt, gt, next)) {
        std::sort(lt, gt, tieLess);
        return;
      }
      load(lt, gt, next);
      begin = lt;
      end = gt;
      depth = next;
    }
  }

  std::vector<Entry> entries_;
};

}  // namespace

void SortListed(std::vector<ListedRecord>& listed) {
  if (listed.size() < 2) return;
  const std::vector<std::uint32_t> order = LineSorter(listed).order();
  std::vector<ListedRecord> sorted;
  sorted.reserve(listed.size());
  for (const std::uint32_t i : order) sorted.push_back(std::move(listed[i]));
  listed = std::move(sorted);
}

}  // namespace domarel
