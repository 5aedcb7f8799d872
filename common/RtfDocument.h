#pragma once
// RTF documents (contracts, letters) built in memory and written whole.
//
// The document is one line of Windows-1252 text: the header with the
// caller's font table, the colour table (colour 1 black) and an A4 portrait
// page with 2 cm margins, then the pieces in the order they are added.
// Fixed text comes from the program's own document data and keeps its
// control words; values typed or imported are text only: they are trimmed,
// their markup characters are escaped and an inner control character (a
// pasted line break) becomes a blank, so no value can open a group, start a
// paragraph or change the formatting. The file is replaced through a
// temporary file and a rename: a failed write leaves the previous document
// whole.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <stdexcept>

namespace domarel {

class RtfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RtfDocument {
 public:
  // fontTable: the entries of the font table, "{\f0\fnil Verdana;}...".
  explicit RtfDocument(QStringView fontTable);

  // Fixed text as RTF: control words, groups and text are kept; a letter
  // outside ASCII becomes \'xx (lower-case hexadecimal) when the code page
  // has it and \uN? otherwise; line breaks are dropped.
  RtfDocument& fixed(QStringView rtf);
  // Fixed text already escaped by EscapeFixed (document texts prepared once).
  RtfDocument& fixedEscaped(const QByteArray& escaped);
  // A value as plain text in the document.
  RtfDocument& value(const QString& text);

  // The document as built so far.
  const QByteArray& bytes() const { return bytes_; }
  // Replaces the file at path with the document; throws RtfError when the
  // file cannot be written, leaving an earlier file as it was.
  void save(const QString& path) const;

  // The escapes on their own.
  static QByteArray EscapeFixed(QStringView rtf);
  static QByteArray EscapeValue(const QString& text);

  // The page: A4 portrait (twips) with 2 cm margins.
  static constexpr int kPaperWidth = 11906;
  static constexpr int kPaperHeight = 16838;
  static constexpr int kMargin = 1134;

 private:
  QByteArray bytes_;
};

}  // namespace domarel
