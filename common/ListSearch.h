#pragma once
// Searching archives and lists: the multi-criteria search of the pickers, the
// fixed-width list lines, their order and the Trova walk over a list.

#include "ArchiveFile.h"
#include "BulkMemory.h"
#include "Record.h"

#include <QByteArray>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace domarel {

// The text cut to n characters or padded with spaces to n.
QString FixedWidth(const QString& text, int n);

// True when the criterion, as typed, occurs in the field, letters A-Z
// compared without regard to case and every other character exactly. An
// empty criterion never occurs.
bool CriterionFound(const QString& criterion, const QString& field);

// The criteria that count: those not empty after trimming.
int CountCriteria(const std::vector<QString>& criteria);

// A record is listed when every counted criterion occurs in its field (each
// sought as typed); a criterion made of blanks counts for nothing. With no
// counted criterion every record is listed.
bool MatchesCriteria(const std::vector<QString>& criteria, const std::vector<QString>& fields);

// The order of a sorted list: character by character by code, a-z taken as A-Z.
bool ListLineLess(const QString& a, const QString& b);

// The Trova box of a list. Returns the index to select (-1 only for an empty
// list). A new text starts at the first line, the same text again continues
// after the selected one, wrapping once around with the starting line tested
// last; when nothing matches the selection stays (on the first line if none
// was selected). lastSearchText is updated.
int FindNextInList(const QStringList& lines, int selected, const QString& text, QString& lastSearchText);

// A criterion sought in one field of stored records, compared with the
// field's bytes as they lie in the record (no other field is read and the
// field is not decoded). foundIn gives what CriterionFound gives for the
// criterion and the field's stored text, not trimmed.
class FieldCriterion {
 public:
  FieldCriterion(const RecordLayout& layout, int field, const QString& criterion);
  bool foundIn(const Record& record) const;

 private:
  int offset_;
  int width_;
  QByteArray folded_;   // the criterion in the code page, a-z as A-Z
  bool possible_;       // false when the criterion is empty or holds a character no field can
};

// A list line declared as a table of pieces, each a literal, a field
// trimmed then padded with blanks and cut to exactly N characters, a field
// trimmed and whole, or a group of literals and whole fields written one after
// another, then padded and cut to exactly N characters together:
//
//   static const ListLineFormat line(DeadlineRecord(), {Fixed("Causale", 30), Literal("  "), Whole("Locatore")});
//   static const ListLineFormat receipt(ReceiptRecord(),
//                                       {FixedGroup(25, {Whole("NumRic"), Literal(" del "), Whole("Data")})});
//   QString text = line.build(record);
struct ListLinePiece {
  enum class Kind { Literal, Fixed, Whole, Group };
  Kind kind;
  const char* text;  // the literal (UTF-8) or the field's name
  int width = 0;     // Fixed, Group: the piece's exact width
  std::vector<ListLinePiece> parts = {};  // Group: its pieces (no group within a group)
};
inline ListLinePiece Literal(const char* text) { return {ListLinePiece::Kind::Literal, text, 0}; }
inline ListLinePiece Fixed(const char* field, int width) { return {ListLinePiece::Kind::Fixed, field, width}; }
inline ListLinePiece Whole(const char* field) { return {ListLinePiece::Kind::Whole, field, 0}; }
inline ListLinePiece FixedGroup(int width, std::vector<ListLinePiece> parts) {
  return {ListLinePiece::Kind::Group, nullptr, width, std::move(parts)};
}

class ListLineFormat {
 public:
  // The field names are looked up once, here (an unknown one throws, as does
  // a literal the code page lacks).
  ListLineFormat(const RecordLayout& layout, const std::vector<ListLinePiece>& pieces);
  // The line of a record of the layout, or of its bytes (a whole record).
  QString build(const Record& record) const { return build(record.bytes().constData()); }
  QString build(const char* record) const;
  QString operator()(const Record& record) const { return build(record); }
  const RecordLayout& layout() const { return *layout_; }

  // The line in the code page, as the record stores its fields, written at
  // out, which has room for capacity() bytes. Returns the line's length.
  qsizetype write(const char* record, char* out) const;
  qsizetype capacity() const { return capacity_; }

 private:
  // A group is written as its start, its pieces and its end, which pads or
  // cuts what was written since the start.
  enum class Step { Literal, Fixed, Whole, GroupStart, GroupEnd };
  struct Piece {
    Step step;
    QByteArray literal;  // in the code page
    int offset = 0;      // the field's offset and stored width
    int stored = 0;
    int width = 0;
  };
  // Adds a piece; returns the room it takes while written.
  qsizetype add(const ListLinePiece& piece, bool inGroup);

  const RecordLayout* layout_;
  std::vector<Piece> pieces_;
  qsizetype capacity_ = 0;  // the longest line the pieces can make, with a group written before its cut
};

// A stored field equal to a wanted text: what comparing Record::text (the
// trimmed text) with the text gives, decided on the field's stored bytes
// against the text encoded once in the code page, so that a record that does
// not match is never decoded. With ignoreAsciiCase the letters A-Z are
// compared without regard to case (every other character exactly). A text
// holding a character the code page lacks matches nothing.
class FieldEquals {
 public:
  FieldEquals(const RecordLayout& layout, int field, const QString& wanted, bool ignoreAsciiCase = false);
  bool in(const Record& record) const;

 private:
  int offset_;
  int width_;
  bool ignoreCase_;
  QByteArray wanted_;  // encoded; A-Z as a-z when the case is ignored
  bool possible_;
};

// Listed records: each record's list line and the number of the record it
// was built from, so that choosing a line loads exactly that record. The
// lines are held as the records hold their text, in the code page, one after
// another in a few large blocks: a list of tens of thousands of records is
// filled and sorted without a string per line, and a view decodes the lines
// it shows. Every line is text of the code page, made of stored fields and
// the program's own words. Each block is twice the size of the one before
// (up to a bound), so a list of any length takes a handful of blocks and
// each line costs the same to keep; the blocks are bulk memory (BulkMemory.h),
// given back to the system when the list ends.
class ListedLines {
 public:
  ListedLines() = default;
  ~ListedLines() = default;
  ListedLines(const ListedLines& other);
  ListedLines& operator=(const ListedLines& other);
  ListedLines(ListedLines&& other) noexcept { *this = std::move(other); }
  ListedLines& operator=(ListedLines&& other) noexcept;

  qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  // Room for that many lines, when their number is known before.
  void reserve(qsizetype lines) { entries_.reserve(static_cast<std::size_t>(lines)); }
  // Adds a line, or the line a format builds from a record.
  void add(const QString& line, qint64 number);
  void add(const ListLineFormat& format, const Record& record, qint64 number);

  QString line(qsizetype i) const;
  qint64 number(qsizetype i) const { return entries_[i].number; }
  // The place of the line of most characters (the first of them), -1 in an
  // empty list: in a font of one width for every character, the widest.
  qsizetype longest() const;
  QStringList lines() const;

  // Sorts by line in the order of ListLineLess, equal lines in the order
  // they were added.
  void sort();
  // Sorts by record number.
  void sortByNumber();

 private:
  struct Entry {
    const char* text;
    qsizetype size;
    qint64 number;
  };
  struct Block {
    void operator()(char* memory) const noexcept { FreeBulk(memory, bytes); }
    std::size_t bytes;
  };
  // Room for n bytes, in the last block or a new one; then the line of its
  // first size bytes is kept.
  char* room(qsizetype n);
  void keep(qsizetype size, qint64 number) {
    entries_.push_back({next_, size, number});
    next_ += size;
    left_ -= size;
  }

  std::vector<std::unique_ptr<char[], Block>> blocks_;
  char* next_ = nullptr;  // the free end of the last block
  qsizetype left_ = 0;
  std::vector<Entry, BulkAllocator<Entry>> entries_;
};

// Scans every record of an open archive (ArchiveScan) and lists those whose fields match
// the criteria (fields[i] is compared with criteria[i]), sorted by line and,
// for equal lines, in file order. Throws ArchiveError.
ListedLines SearchArchive(ArchiveFile& file, const RecordLayout& layout, const std::vector<int>& fields,
                          const std::vector<QString>& criteria, const std::function<QString(const Record&)>& listLine);

}  // namespace domarel
