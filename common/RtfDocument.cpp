#include "RtfDocument.h"

#include "Cp1252.h"
#include "IniFile.h"

namespace domarel {
namespace {

const char kHex[] = "0123456789abcdef";

// The longest escape of one UTF-16 unit: "\u-32768?".
constexpr qsizetype kLongestEscape = 9;

// Writes the escape of a character outside ASCII at out: its code-page byte
// as \'xx, or its UTF-16 unit as a signed \u with "?" for readers without
// Unicode. Returns the position after it.
char* PutNonAscii(char* out, QChar ch) {
  const int byte = CharToCp1252(ch);
  if (byte >= 0) {
    *out++ = '\\';
    *out++ = '\'';
    *out++ = kHex[(byte >> 4) & 0xF];
    *out++ = kHex[byte & 0xF];
    return out;
  }
  *out++ = '\\';
  *out++ = 'u';
  int n = static_cast<qint16>(ch.unicode());
  if (n < 0) {
    *out++ = '-';
    n = -n;
  }
  char digits[6];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (count > 0) *out++ = digits[--count];
  *out++ = '?';
  return out;
}

bool IsControl(char16_t u) { return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F); }

}  // namespace

RtfDocument::RtfDocument(QStringView fontTable) {
  bytes_.reserve(64 * 1024);
  bytes_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl";
  bytes_ += EscapeFixed(fontTable);
  bytes_ += "}{\\colortbl ;\\red0\\green0\\blue0;}";
  bytes_ += "\\paperw" + QByteArray::number(kPaperWidth) + "\\paperh" + QByteArray::number(kPaperHeight);
  for (const char* side : {"\\margl", "\\margr", "\\margt", "\\margb"}) bytes_ += side + QByteArray::number(kMargin);
}

QByteArray RtfDocument::EscapeFixed(QStringView rtf) {
  QByteArray out(rtf.size() * kLongestEscape, Qt::Uninitialized);
  char* at = out.data();
  for (const QChar ch : rtf) {
    const char16_t u = ch.unicode();
    if (u < 0x80) {
      if (u >= 0x20) *at++ = static_cast<char>(u);  // line breaks and other controls are dropped
    } else if (!IsControl(u)) {
      at = PutNonAscii(at, ch);
    }
  }
  out.truncate(at - out.constData());
  return out;
}

QByteArray RtfDocument::EscapeValue(const QString& text) {
  // Trimmed: blanks and control characters at both ends.
  qsizetype begin = 0, end = text.size();
  while (begin < end && text.at(begin).unicode() <= 32) ++begin;
  while (end > begin && text.at(end - 1).unicode() <= 32) --end;
  QByteArray out((end - begin) * kLongestEscape, Qt::Uninitialized);
  char* at = out.data();
  for (qsizetype i = begin; i < end; ++i) {
    const QChar ch = text.at(i);
    const char16_t u = ch.unicode();
    if (IsControl(u)) {
      *at++ = ' ';
    } else if (u == u'\\' || u == u'{' || u == u'}') {
      *at++ = '\\';
      *at++ = static_cast<char>(u);
    } else if (u < 0x80) {
      *at++ = static_cast<char>(u);
    } else {
      at = PutNonAscii(at, ch);
    }
  }
  out.truncate(at - out.constData());
  return out;
}

RtfDocument& RtfDocument::fixed(QStringView rtf) {
  bytes_ += EscapeFixed(rtf);
  return *this;
}

RtfDocument& RtfDocument::fixedEscaped(const QByteArray& escaped) {
  bytes_ += escaped;
  return *this;
}

RtfDocument& RtfDocument::value(const QString& text) {
  bytes_ += EscapeValue(text);
  return *this;
}

void RtfDocument::save(const QString& path) const {
  if (!WriteFileAtomically(path, bytes_)) throw RtfError(("cannot write " + path).toStdString());
}

}  // namespace domarel
