#include "RtfDocument.h"

#include "Cp1252.h"
#include "IniFile.h"
#include "Text.h"

namespace domarel {
namespace {

const char kHex[] = "0123456789abcdef";

void AppendHexEscape(QByteArray& out, int byte) {
  out += "\\'";
  out += kHex[(byte >> 4) & 0xF];
  out += kHex[byte & 0xF];
}

// A character outside ASCII: its code-page byte escaped, or its UTF-16 unit
// as a signed \u with "?" for readers without Unicode.
void AppendNonAscii(QByteArray& out, QChar ch) {
  const int byte = CharToCp1252(ch);
  if (byte >= 0) {
    AppendHexEscape(out, byte);
    return;
  }
  out += "\\u";
  out += QByteArray::number(static_cast<qint16>(ch.unicode()));
  out += '?';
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
  QByteArray out;
  out.reserve(rtf.size() + 16);
  for (const QChar ch : rtf) {
    const char16_t u = ch.unicode();
    if (u < 0x80) {
      if (u >= 0x20) out += static_cast<char>(u);  // line breaks and other controls are dropped
    } else if (!IsControl(u)) {
      AppendNonAscii(out, ch);
    }
  }
  return out;
}

QByteArray RtfDocument::EscapeValue(const QString& text) {
  const QString trimmed = Trim(text);
  QByteArray out;
  out.reserve(trimmed.size() + 8);
  for (const QChar ch : trimmed) {
    const char16_t u = ch.unicode();
    if (IsControl(u)) {
      out += ' ';
    } else if (u == u'\\' || u == u'{' || u == u'}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u < 0x80) {
      out += static_cast<char>(u);
    } else {
      AppendNonAscii(out, ch);
    }
  }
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
