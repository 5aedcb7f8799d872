/*
 * Implements fixed-width records: RecordLayout lays fields end to end, each as one length byte
 * followed by width bytes of single-byte code-page text, and a Record owns a byte array of the
 * layout's size, reading and writing fields at the layout's offsets. Reads clamp the length byte
 * to the width and trim bytes up to 32; writes trim, encode and truncate to the width.
 */
#include "Record.h"

#include "Cp1252.h"
#include "Text.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <string>

namespace domarel {

const QString kYes = QStringLiteral("S\u00ec");
const QString kNo = QStringLiteral("No");

// Example: widths 10 and 5 give offsets 0 and 11 and a record size of 17. The span refers to the
// caller's field array, which must outlive the layout.
RecordLayout::RecordLayout(const char* typeName, std::span<const FieldSpec> fields)
    : typeName_(typeName), fields_(fields) {
  offsets_.reserve(fields.size());
  for (const auto& f : fields) {
    offsets_.push_back(size_);
    size_ += f.width + 1;
  }
}

// Linear search; with duplicate names the first wins, and -1 means absent.
int RecordLayout::indexOf(std::string_view name) const {
  for (int i = 0; i < fieldCount(); ++i)
    if (name == fields_[i].name) return i;
  return -1;
}

int RecordLayout::indexOfControl(std::string_view control) const {
  for (int i = 0; i < fieldCount(); ++i)
    if (control == fields_[i].control) return i;
  return -1;
}

int RecordLayout::require(std::string_view name) const {
  const int i = indexOf(name);
  if (i < 0) throw std::logic_error(std::string(typeName_) + " has no field " + std::string(name));
  return i;
}

namespace {
// The stored text of a field: the length byte clamped to the width, bytes up
// to 32 (the same characters in the code page) trimmed.
std::pair<const char*, const char*> StoredText(const char* data, int width) {
  // Clamping keeps a length byte larger than the width from reading past the field.
  const int length = std::min<int>(static_cast<unsigned char>(data[0]), width);
  const char* begin = data + 1;
  const char* end = begin + length;
  while (begin < end && static_cast<unsigned char>(*begin) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(end[-1]) <= 32) --end;
  return {begin, end};
}
}  // namespace

QString ReadArchiveString(const char* data, int width) {
  const auto [begin, end] = StoredText(data, width);
  return FromCp1252(begin, end - begin);
}

void WriteArchiveString(char* data, int width, const QString& value) {
  QByteArray bytes = ToCp1252(Trim(value));
  // Truncating bytes truncates characters, since the code page stores one byte each.
  if (bytes.size() > width) bytes.truncate(width);
  data[0] = static_cast<char>(bytes.size());
  std::copy(bytes.cbegin(), bytes.cend(), data + 1);
}

// Zeroed bytes give every field length 0, so a new record reads empty.
Record::Record(const RecordLayout& layout) : layout_(&layout), bytes_(layout.recordSize(), '\0') {}

void Record::clear() { bytes_.fill('\0'); }

QString Record::text(int field) const {
  return ReadArchiveString(bytes_.constData() + layout_->offset(field), layout_->fields()[field].width);
}

void Record::appendText(int field, QString& out) const {
  const auto [begin, end] = StoredText(bytes_.constData() + layout_->offset(field), layout_->fields()[field].width);
  AppendCp1252(out, begin, end - begin);
}

qsizetype Record::decodeText(int field, char16_t* out) const {
  const auto [begin, end] = StoredText(bytes_.constData() + layout_->offset(field), layout_->fields()[field].width);
  DecodeCp1252(begin, end - begin, out);
  return end - begin;
}

// Unlike text(), keeps the surrounding blanks.
QString Record::rawText(int field) const {
  const char* data = bytes_.constData() + layout_->offset(field);
  const int width = layout_->fields()[field].width;
  const int length = std::min<int>(static_cast<unsigned char>(data[0]), width);
  return FromCp1252(data + 1, length);
}

void Record::setText(int field, const QString& value) {
  WriteArchiveString(bytes_.data() + layout_->offset(field), layout_->fields()[field].width, value);
}

// Compares the trimmed text: "Sì" gives true, "No" false, and anything else, empty included, gives
// nothing.
std::optional<bool> Record::flag(int field) const {
  const QString value = text(field);
  if (value == kYes) return true;
  if (value == kNo) return false;
  return std::nullopt;
}

}  // namespace domarel
