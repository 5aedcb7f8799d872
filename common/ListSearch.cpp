#include "ListSearch.h"

#include "ArchiveScan.h"
#include "Cp1252.h"
#include "Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>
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
  for (const auto& p : pieces) capacity_ += add(p, false);
}

qsizetype ListLineFormat::add(const ListLinePiece& p, bool inGroup) {
  switch (p.kind) {
    case ListLinePiece::Kind::Literal: {
      const QString literal = QString::fromUtf8(p.text);
      if (!FitsCp1252(literal)) throw std::invalid_argument("list line literal outside the code page");
      pieces_.push_back({Step::Literal, ToCp1252(literal)});
      return pieces_.back().literal.size();
    }
    case ListLinePiece::Kind::Fixed:
    case ListLinePiece::Kind::Whole: {
      const int field = layout_->require(p.text);
      const bool fixed = p.kind == ListLinePiece::Kind::Fixed;
      const int stored = layout_->fields()[field].width;
      pieces_.push_back({fixed ? Step::Fixed : Step::Whole, {}, layout_->offset(field), stored, p.width});
      return fixed ? p.width : stored;
    }
    case ListLinePiece::Kind::Group: {
      if (inGroup) throw std::invalid_argument("list line group within a group");
      pieces_.push_back({Step::GroupStart});
      qsizetype written = 0;
      for (const auto& part : p.parts) written += add(part, true);
      pieces_.push_back({Step::GroupEnd, {}, 0, 0, p.width});
      return std::max<qsizetype>(written, p.width);
    }
  }
  throw std::invalid_argument("list line piece of no kind");
}

qsizetype ListLineFormat::write(const char* record, char* out) const {
  char* const start = out;
  char* group = out;  // where the open group began
  for (const Piece& p : pieces_) {
    switch (p.step) {
      case Step::Literal:
        out = std::copy_n(p.literal.constData(), p.literal.size(), out);
        continue;
      case Step::GroupStart:
        group = out;
        continue;
      case Step::GroupEnd: {
        const qsizetype n = out - group;
        if (n < p.width) std::memset(out, ' ', p.width - n);
        out = group + p.width;
        continue;
      }
      case Step::Fixed:
      case Step::Whole:
        break;
    }
    // The stored text: length byte clamped to the field, blanks and controls trimmed.
    const char* data = record + p.offset;
    const char* begin = data + 1;
    const char* end = begin + std::min<int>(static_cast<unsigned char>(data[0]), p.stored);
    while (begin < end && static_cast<unsigned char>(*begin) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(end[-1]) <= 32) --end;
    qsizetype n = end - begin;
    if (p.step == Step::Fixed && n > p.width) n = p.width;
    std::memcpy(out, begin, n);
    out += n;
    if (p.step == Step::Fixed && n < p.width) {
      std::memset(out, ' ', p.width - n);
      out += p.width - n;
    }
  }
  return out - start;
}

QString ListLineFormat::build(const char* record) const {
  // Composed in a buffer kept by the thread, then decoded.
  thread_local std::vector<char> buffer;
  if (buffer.size() < static_cast<std::size_t>(capacity_)) buffer.resize(capacity_);
  return FromCp1252(buffer.data(), write(record, buffer.data()));
}

namespace {
// The blocks the lines are kept in: the first small enough to come from the
// heap the program already holds (the lines of a year of a few hundred
// documents), each next one twice the last, up to a bound past which a
// block more costs nothing against the lines that fill it.
constexpr qsizetype kFirstBlock = 64 * 1024;
constexpr qsizetype kLargestBlock = 32 << 20;
}  // namespace

ListedLines::ListedLines(const ListedLines& other) {
  entries_.reserve(other.entries_.size());
  for (const Entry& e : other.entries_) {
    char* out = room(e.size);
    if (e.size > 0) std::memcpy(out, e.text, e.size);
    keep(e.size, e.number);
  }
}

ListedLines& ListedLines::operator=(const ListedLines& other) {
  if (this != &other) *this = ListedLines(other);
  return *this;
}

ListedLines& ListedLines::operator=(ListedLines&& other) noexcept {
  if (this != &other) {
    blocks_ = std::move(other.blocks_);
    entries_ = std::move(other.entries_);
    next_ = std::exchange(other.next_, nullptr);
    left_ = std::exchange(other.left_, 0);
    other.blocks_.clear();
    other.entries_.clear();
  }
  return *this;
}

char* ListedLines::room(qsizetype n) {
  if (left_ < n) {
    const qsizetype last = blocks_.empty() ? kFirstBlock / 2 : static_cast<qsizetype>(blocks_.back().get_deleter().bytes);
    const std::size_t bytes = BulkRoom(static_cast<std::size_t>(std::max(n, std::min(2 * last, kLargestBlock))));
    blocks_.emplace_back(static_cast<char*>(AllocateBulk(bytes)), Block{bytes});
    next_ = blocks_.back().get();
    left_ = static_cast<qsizetype>(bytes);
  }
  return next_;
}

void ListedLines::add(const QString& line, qint64 number) {
  // One byte a character (a line is text of the code page; any other character would show as "?").
  char* const out = room(line.size());
  char* o = out;
  for (const QChar c : line) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      *o++ = static_cast<char>(u);
    } else {
      const int b = CharToCp1252(c);
      *o++ = b < 0 ? '?' : static_cast<char>(b);
    }
  }
  keep(o - out, number);
}

void ListedLines::add(const ListLineFormat& format, const Record& record, qint64 number) {
  char* out = room(format.capacity());
  keep(format.write(record.bytes().constData(), out), number);
}

QString ListedLines::line(qsizetype i) const { return FromCp1252(entries_[i].text, entries_[i].size); }

qsizetype ListedLines::longest() const {
  const auto most = std::max_element(entries_.begin(), entries_.end(),
                                     [](const Entry& a, const Entry& b) { return a.size < b.size; });
  return most == entries_.end() ? -1 : static_cast<qsizetype>(most - entries_.begin());
}

QStringList ListedLines::lines() const {
  QStringList out;
  out.reserve(size());
  for (qsizetype i = 0; i < size(); ++i) out.append(line(i));
  return out;
}

void ListedLines::sortByNumber() {
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.number < b.number; });
}

ListedLines SearchArchive(ArchiveFile& file, const RecordLayout& layout, const std::vector<int>& fields,
                          const std::vector<QString>& criteria, const std::function<QString(const Record&)>& listLine) {
  // Only the counted criteria are sought.
  std::vector<FieldCriterion> sought;
  for (std::size_t i = 0; i < criteria.size() && i < fields.size(); ++i)
    if (!Trim(criteria[i]).isEmpty()) sought.emplace_back(layout, fields[i], criteria[i]);
  ListedLines listed;
  ArchiveScan scan(file, layout);
  while (const Record* record = scan.next()) {
    const bool match =
        std::all_of(sought.begin(), sought.end(), [record](const FieldCriterion& c) { return c.foundIn(*record); });
    if (match) listed.add(listLine(*record), scan.number());
  }
  listed.sort();
  return listed;
}

namespace {

// The order of ListLineLess on the characters of the code page: each byte's
// rank, equal for a-z and A-Z, following the characters' codes otherwise.
// Bytes below 0x80 rank as themselves (a-z as A-Z); the 128 others are
// ranked 0x80 on by their characters, which puts the 27 that are not
// Latin-1 after all the rest.
constexpr std::array<std::uint8_t, 256> kRank = [] {
  std::array<std::uint8_t, 256> rank{};
  std::array<char16_t, 128> chars{};  // the characters of 0x80-0xFF
  for (int b = 0x80; b < 0x100; ++b) chars[b - 0x80] = b <= 0x9F ? kCp1252High[b - 0x80] : char16_t(b);
  for (int b = 0; b < 0x80; ++b) rank[b] = static_cast<std::uint8_t>(b >= 'a' && b <= 'z' ? b - 32 : b);
  for (int b = 0x80; b < 0x100; ++b) {
    int below = 0;
    for (const char16_t c : chars) below += c < chars[b - 0x80];
    rank[b] = static_cast<std::uint8_t>(0x80 + below);
  }
  return rank;
}();

// The sort of ListedLines, a three-way quicksort on one key of a line at a
// time: a key is eight bytes ranked as above, the first in the high bits,
// so that comparing two keys compares eight characters, and each line's key
// at the depth being sorted stands in the line's item, so that ordering the
// lines by it reads no text. A part is split around one key into the lines
// whose keys are below, equal to and above it; the lines below and above are
// split on at the same depth, those of equal keys at the next key, past the
// bytes they all share (a reason or a property padded to its width), found in
// one sweep. A part of a few lines is ordered by insertion.
//
// The largest of the three pieces is split on in a loop and the two others
// by recursion, so each call has at most half the lines of its caller: the
// stack grows with the logarithm of the list's length, never with the length
// of its lines. Lines that share a long beginning, or are all equal but for
// a few that branch off at scattered bytes, cost one pass over their part a
// key, not a pass a byte. Should the chosen keys split a part badly again and
// again, the part is finished by a comparison sort, so the time stays within
// n log n comparisons at any input.
//
// Lines equal but for trailing NULs come shorter first; equal lines in the
// order they were listed (every item carries its place in the list).
class LineSorter {
 public:
  explicit LineSorter(std::size_t count) : items_(count) {}
  void set(std::size_t i, const char* text, std::size_t size, qint64 number) {
    items_[i] = {0, reinterpret_cast<const unsigned char*>(text), static_cast<std::uint32_t>(size),
                 static_cast<std::uint32_t>(i), number};
  }
  void sort() { sort(items_.data(), items_.size(), 0, false, Budget(items_.size())); }
  const char* text(std::size_t i) const { return reinterpret_cast<const char*>(items_[i].text); }
  std::size_t size(std::size_t i) const { return items_[i].size; }
  qint64 number(std::size_t i) const { return items_[i].number; }

 private:
  static constexpr std::size_t kKey = 8;  // bytes a key
  static constexpr std::size_t kFew = 16;  // lines ordered by insertion
  static constexpr std::size_t kAhead = 32;  // lines whose text is fetched ahead of its reading

  struct Item {
    std::uint64_t key;  // the line's key at the depth being sorted
    const unsigned char* text;
    std::uint32_t size;
    std::uint32_t place;  // in the order listed
    qint64 number;
  };

  // The key of a line at depth: bytes depth * 8 on, ranked; past the end of
  // the line a rank below every other.
  static std::uint64_t keyAt(const Item& l, std::size_t depth) {
    const std::size_t at = depth * kKey;
    if (at >= l.size) return 0;
    const unsigned char* c = l.text + at;
    std::uint64_t x;
    if (l.size - at >= kKey) {
      std::memcpy(&x, c, kKey);
      constexpr std::uint64_t kTop = 0x8080808080808080ull;
      if ((x & kTop) == 0) {
        // Eight bytes below 0x80: a-z to A-Z in the eight lanes at once, a
        // lane's top bit marking 0x61 <= v <= 0x7A.
        const std::uint64_t atLeastA = (x | kTop) - 0x6161616161616161ull;
        const std::uint64_t aboveZ = (x | kTop) - 0x7B7B7B7B7B7B7B7Bull;
        x -= (atLeastA & ~aboveZ & kTop) >> 2;
        return __builtin_bswap64(x);
      }
    }
    x = 0;
    for (std::size_t k = 0; k < kKey; ++k) x = (x << 8) | (at + k < l.size ? kRank[c[k]] : 0);
    return x;
  }
  static std::size_t keys(const Item& i) { return (i.size + kKey - 1) / kKey; }

  // Lines equal to the end of both, or but for trailing NULs: the shorter
  // first, then the one listed first.
  static bool tieLess(const Item& a, const Item& b) {
    return a.size != b.size ? a.size < b.size : a.place < b.place;
  }
  // The order of the bytes of a and b from at to length, as their ranks
  // compare: negative, zero or positive. Equal bytes are passed over eight
  // at a time; only a byte that differs is ranked.
  static int compareFrom(const unsigned char* a, const unsigned char* b, std::size_t at, std::size_t length) {
    std::size_t i = at;
    while (i < length) {
      if (i + 8 <= length) {
        std::uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x == y) {
          i += 8;
          continue;
        }
        // The first byte they differ in, the lowest in memory.
        const std::uint64_t diff = x ^ y;
        if constexpr (std::endian::native == std::endian::little)
          i += static_cast<std::size_t>(__builtin_ctzll(diff) / 8);
        else
          i += static_cast<std::size_t>(__builtin_clzll(diff) / 8);
      } else if (a[i] == b[i]) {
        ++i;
        continue;
      }
      const int ra = kRank[a[i]], rb = kRank[b[i]];
      if (ra != rb) return ra - rb;
      ++i;  // the same letter in the other case
    }
    return 0;
  }
  // a before b, both known equal before depth.
  static bool less(const Item& a, const Item& b, std::size_t depth) {
    const std::size_t length = std::min(a.size, b.size);
    if (depth * kKey < length) {
      const int order = compareFrom(a.text, b.text, depth * kKey, length);
      if (order != 0) return order < 0;
    }
    return tieLess(a, b);
  }

  // Lines equal before depth, ordered by insertion; keyed when their keys
  // at depth are known.
  static void insertion(Item* items, std::size_t n, std::size_t depth, bool keyed) {
    const auto before = [&](const Item& a, const Item& b) {
      if (!keyed) return less(a, b, depth);
      return a.key != b.key ? a.key < b.key : less(a, b, depth + 1);
    };
    for (std::size_t i = 1; i < n; ++i) {
      const Item e = items[i];
      std::size_t j = i;
      for (; j > 0 && before(e, items[j - 1]); --j) items[j] = items[j - 1];
      items[j] = e;
    }
  }

  // The whole keys from depth on that every line has the same as the first,
  // told by their bytes (equal bytes make equal keys), each line read once
  // from there.
  static std::size_t sharedKeys(const Item* items, std::size_t n, std::size_t depth) {
    const std::size_t at = depth * kKey;
    const Item& first = items[0];
    if (first.size <= at) return 0;
    std::size_t shared = first.size - at;
    for (std::size_t i = 1; i < n && shared >= kKey; ++i) {
      if (items[i].size <= at) return 0;
      const unsigned char* a = first.text + at;
      const unsigned char* b = items[i].text + at;
      const std::size_t length = std::min<std::size_t>(shared, items[i].size - at);
      std::size_t same = 0;
      for (std::uint64_t x, y; same + kKey <= length; same += kKey) {
        std::memcpy(&x, a + same, kKey);
        std::memcpy(&y, b + same, kKey);
        if (x != y) break;
      }
      shared = same;
    }
    return shared / kKey;
  }

  // The splits a part may take on one key before it is finished by a
  // comparison sort: twice the logarithm of its length.
  static int Budget(std::size_t n) { return 2 * (std::bit_width(n) + 1); }

  // A part of lines equal before depth; keyed when their keys at depth are
  // known.
  static void sort(Item* part, std::size_t n, std::size_t depth, bool keyed, int budget) {
    for (;;) {
      if (n <= kFew) return insertion(part, n, depth, keyed);
      if (!keyed) {
        std::size_t longest = 0;
        std::uint64_t differ = 0;
        for (std::size_t i = 0; i < n; ++i) {
          // The text of a line some way ahead is fetched while this one is read.
          if (i + kAhead < n && part[i + kAhead].size > depth * kKey)
            __builtin_prefetch(part[i + kAhead].text + depth * kKey);
          part[i].key = keyAt(part[i], depth);
          differ |= part[i].key ^ part[0].key;
          longest = std::max(longest, keys(part[i]));
        }
        if (depth >= longest) {
          // Equal up to trailing NULs.
          std::sort(part, part + n, tieLess);
          return;
        }
        if (differ == 0) {
          depth += 1 + sharedKeys(part, n, depth + 1);
          continue;
        }
        keyed = true;
        budget = Budget(n);
      }
      if (budget-- <= 0) {
        std::sort(part, part + n, [depth](const Item& a, const Item& b) {
          return a.key != b.key ? a.key < b.key : less(a, b, depth + 1);
        });
        return;
      }
      // Around the middle one of three keys: below [0, lt), equal [lt, gt),
      // above [gt, n).
      const std::uint64_t x = part[0].key, y = part[n / 2].key, z = part[n - 1].key;
      const std::uint64_t pivot = std::max(std::min(x, y), std::min(std::max(x, y), z));
      std::size_t lt = 0, i = 0, gt = n;
      while (i < gt) {
        if (part[i].key < pivot) {
          std::swap(part[lt++], part[i++]);
        } else if (part[i].key > pivot) {
          std::swap(part[i], part[--gt]);
        } else {
          ++i;
        }
      }
      struct Piece {
        Item* at;
        std::size_t n;
        std::size_t depth;
        bool keyed;
      } pieces[3] = {{part, lt, depth, true}, {part + lt, gt - lt, depth + 1, false}, {part + gt, n - gt, depth, true}};
      std::sort(std::begin(pieces), std::end(pieces), [](const Piece& a, const Piece& b) { return a.n < b.n; });
      for (int k = 0; k < 2; ++k)
        if (pieces[k].n > 1) sort(pieces[k].at, pieces[k].n, pieces[k].depth, pieces[k].keyed, budget);
      // The largest goes on here; the budget starts anew with its keys at a new depth.
      part = pieces[2].at;
      n = pieces[2].n;
      depth = pieces[2].depth;
      keyed = pieces[2].keyed;
    }
  }

  std::vector<Item, BulkAllocator<Item>> items_;
};

}  // namespace

void ListedLines::sort() {
  if (entries_.size() < 2) return;
  const std::size_t n = entries_.size();
  LineSorter sorter(n);
  for (std::size_t i = 0; i < n; ++i) sorter.set(i, entries_[i].text, entries_[i].size, entries_[i].number);
  sorter.sort();
  for (std::size_t i = 0; i < n; ++i)
    entries_[i] = {sorter.text(i), static_cast<qsizetype>(sorter.size(i)), sorter.number(i)};
}

}  // namespace domarel
