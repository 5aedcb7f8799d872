#pragma once
// Archive records: a packed sequence of archive strings, one per field, in the
// order their layout declares. An archive string of width N is one length byte
// followed by room for N bytes of Windows-1252 text. Layouts are data: each
// record type declares its fields once and every copy between a record and a
// card, a list or an export walks that declaration.

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace domarel {

enum class FieldKind { Text, YesNo };

struct FieldSpec {
  const char* name;     // field name, as stored
  const char* control;  // the card control it is saved from and shown in
  int width;            // N: the text room; the field takes N + 1 bytes
  FieldKind kind;
};

template <std::size_t K>
constexpr int RecordSizeOf(const FieldSpec (&fields)[K]) {
  int total = 0;
  for (const auto& f : fields) total += f.width + 1;
  return total;
}

class RecordLayout {
 public:
  RecordLayout(const char* typeName, std::span<const FieldSpec> fields);

  const char* typeName() const { return typeName_; }
  std::span<const FieldSpec> fields() const { return fields_; }
  int fieldCount() const { return static_cast<int>(fields_.size()); }
  int recordSize() const { return size_; }
  int offset(int field) const { return offsets_[field]; }
  // Index of a field by name; -1 when the layout has none.
  int indexOf(std::string_view name) const;
  // Index of a field by name; throws std::logic_error when missing.
  int require(std::string_view name) const;
  // Index of the field a card control shows and supplies; -1 when none.
  int indexOfControl(std::string_view control) const;

 private:
  const char* typeName_;
  std::span<const FieldSpec> fields_;
  std::vector<int> offsets_;
  int size_ = 0;
};

// "Sì" / "No", the stored form of a check box.
extern const QString kYes;
extern const QString kNo;

// Reads the text of an archive string at data (width N): the length byte
// clamped to N, the bytes decoded from Windows-1252 and trimmed.
QString ReadArchiveString(const char* data, int width);
// Writes value into an archive string: trimmed, encoded (characters the code
// page lacks become "?"), cut to N bytes, length byte set.
void WriteArchiveString(char* data, int width, const QString& value);

class Record {
 public:
  // A zero-filled record of the layout.
  explicit Record(const RecordLayout& layout);

  const RecordLayout& layout() const { return *layout_; }
  QByteArray& bytes() { return bytes_; }
  const QByteArray& bytes() const { return bytes_; }
  // Zero-fills the whole record.
  void clear();
  // Reads the record in place at data (a whole record of the layout, such as
  // one inside an archive scan's block) without copying it; the record is
  // valid while those bytes are. Changing the record copies it first.
  void view(const char* data) { bytes_ = QByteArray::fromRawData(data, layout_->recordSize()); }

  QString text(int field) const;
  // Appends text(field) to out, decoding the field straight into it.
  void appendText(int field, QString& out) const;
  // Decodes text(field) into out, which has room for the field's width, and
  // returns its length: a pass that reads every field without keeping it
  // decodes each into the same buffer, with nothing allocated or resized.
  qsizetype decodeText(int field, char16_t* out) const;
  QString text(std::string_view name) const { return text(layout_->require(name)); }
  // The stored text as it is, not trimmed (the search compares it so).
  QString rawText(int field) const;
  void setText(int field, const QString& value);
  void setText(std::string_view name, const QString& value) { setText(layout_->require(name), value); }

  // A check box: true for "Sì", false for "No", nothing for any other value.
  std::optional<bool> flag(int field) const;
  void setFlag(int field, bool ticked) { setText(field, ticked ? kYes : kNo); }

 private:
  const RecordLayout* layout_;
  QByteArray bytes_;
};

}  // namespace domarel
