#pragma once
// Windows-1252, the code page of every file the program reads or writes.
// Text is converted here, at the file boundary, and nowhere else.

#include <QByteArray>
#include <QString>

namespace domarel {

// One byte to its character; the five bytes the code page leaves undefined
// (81, 8D, 8F, 90, 9D) map to the C1 control of the same value, as Windows does.
QChar Cp1252ToChar(unsigned char byte);

// The byte of a character, or -1 when the code page lacks it.
int CharToCp1252(QChar ch);

QString FromCp1252(const char* data, qsizetype size);
// Appends the decoded bytes to out.
void AppendCp1252(QString& out, const char* data, qsizetype size);
inline QString FromCp1252(const QByteArray& bytes) { return FromCp1252(bytes.constData(), bytes.size()); }

// Characters the code page lacks become "?". A character outside the Basic
// Multilingual Plane (a surrogate pair) becomes a single "?".
QByteArray ToCp1252(const QString& text);

// True when every character of the text has a byte in the code page.
bool FitsCp1252(const QString& text);

}  // namespace domarel
