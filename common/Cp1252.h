#pragma once
// Windows-1252, the code page of every file the program reads or writes.
// Text is converted here, at the file boundary, and nowhere else.

#include <QByteArray>
#include <QString>

#include <array>

namespace domarel {

// The characters of 0x80-0x9F, where the code page differs from Latin-1; the
// rest of it is Latin-1.
inline constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One byte to its character; the five bytes the code page leaves undefined
// (81, 8D, 8F, 90, 9D) map to the C1 control of the same value, as Windows does.
QChar Cp1252ToChar(unsigned char byte);

// The byte of a character, or -1 when the code page lacks it.
int CharToCp1252(QChar ch);

QString FromCp1252(const char* data, qsizetype size);
// Appends the decoded bytes to out.
void AppendCp1252(QString& out, const char* data, qsizetype size);
// Decodes the bytes into out, which has room for size characters.
void DecodeCp1252(const char* data, qsizetype size, char16_t* out);
inline QString FromCp1252(const QByteArray& bytes) { return FromCp1252(bytes.constData(), bytes.size()); }

// Characters the code page lacks become "?". A character outside the Basic
// Multilingual Plane (a surrogate pair) becomes a single "?".
QByteArray ToCp1252(const QString& text);

// True when every character of the text has a byte in the code page.
bool FitsCp1252(const QString& text);

}  // namespace domarel
