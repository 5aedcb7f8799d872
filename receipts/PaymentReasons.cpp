#include "PaymentReasons.h"

#include "YearSection.h"
#include "common/Cp1252.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace domarel {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

bool IsUtf8(const QByteArray& bytes) {
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decode(bytes);
  return !decode.hasError();
}

// Whole UTF-16 text: an even number of bytes, every surrogate in a pair, and
// not ending in the bytes CR LF. The list is written in Windows-1252 with CR
// LF after every line, and no UTF-16 line end ends so (its line ends hold a
// zero byte), so a list whose first reason begins "ÿþ" or "þÿ" reads as
// written.
bool IsUtf16Text(const QByteArray& bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0 || bytes.endsWith("\r\n")) return false;
  bool expectLow = false;
  for (qsizetype i = 0; i < bytes.size(); i += 2) {
    const auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
    const auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
    const QChar unit(static_cast<char16_t>(hi << 8 | lo));
    if (unit.isLowSurrogate() != expectLow) return false;
    expectLow = unit.isHighSurrogate();
  }
  return !expectLow;
}

// The text of a file that begins with a byte-order mark and is valid in that
// encoding after it; nothing for any other file, which is Windows-1252.
std::optional<QString> MarkedText(const QByteArray& bytes) {
  if (bytes.startsWith(kUtf8Mark) && IsUtf8(bytes.mid(3))) return QString::fromUtf8(bytes.mid(3));
  for (const bool bigEndian : {false, true}) {
    if (!bytes.startsWith(bigEndian ? "\xFE\xFF" : "\xFF\xFE") || !IsUtf16Text(bytes.mid(2), bigEndian)) continue;
    QStringDecoder decode(bigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
    return QString(decode(bytes.mid(2)));
  }
  return std::nullopt;
}

}  // namespace

QStringList ParsePaymentReasons(const QByteArray& bytes) {
  const QString text = MarkedText(bytes).value_or(FromCp1252(bytes));
  QStringList lines;
  if (text.isEmpty()) return lines;
  QString line;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'\r' || c == u'\n') {
      lines << Trim(line);
      line.clear();
      if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
    } else {
      line += c;
    }
  }
  const QChar last = text.back();
  if (last != u'\r' && last != u'\n') lines << Trim(line);
  return lines;
}

QByteArray PaymentReasonBytes(const QStringList& reasons) {
  QByteArray bytes;
  for (const QString& r : reasons) bytes += ToCp1252(r) + "\r\n";
  if (!MarkedText(bytes)) return bytes;
  // A first reason that begins "ï»¿" with nothing after it that UTF-8 refuses:
  // the same bytes are a UTF-8 file behind its mark, so it is written as one.
  bytes = kUtf8Mark;
  for (const QString& r : reasons) bytes += r.toUtf8() + "\r\n";
  return bytes;
}

QStringList ReadPaymentReasons() {
  QFile file(ProgramPath(QString::fromLatin1(kPaymentReasonFile)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return ParsePaymentReasons(file.readAll());
}

ReasonWriteResult WritePaymentReasons(const QStringList& reasons) {
  for (const QString& r : reasons)
    if (!FitsCp1252(r)) return ReasonWriteResult::NotInCodePage;
  const QString path = ProgramPath(QString::fromLatin1(kPaymentReasonFile));
  const QByteArray bytes = PaymentReasonBytes(reasons);
  {
    QFile current(path);
    if (current.exists() && current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
      return ReasonWriteResult::Unchanged;
  }
  return WriteFileAtomically(path, bytes) ? ReasonWriteResult::Written : ReasonWriteResult::Failed;
}

QString CleanReasonEntry(const QString& text) {
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar& c : out)
    if (c.unicode() < 32 || c == QChar(0x2028) || c == QChar(0x2029)) c = u' ';
  return Trim(out);
}

bool IsRefusedReasonKey(QChar ch) {
  const char16_t c = ch.unicode();
  switch (c) {
    case u'&': case u'/': case u'<': case u'>': case 0x80: case 0xA3: case 0xB0:
    case 0xC4: case 0xD6: case 0xE4: case 0xF6:
      return true;
    default:
      break;
  }
  return (c >= 0xC0 && c <= 0xC2) || (c >= 0xC7 && c <= 0xCF) || (c >= 0xD1 && c <= 0xD4) ||
         (c >= 0xD9 && c <= 0xDC) || (c >= 0xE0 && c <= 0xE2) || (c >= 0xE7 && c <= 0xEF) ||
         (c >= 0xF1 && c <= 0xF4) || (c >= 0xF9 && c <= 0xFC);
}

std::optional<ReasonTarget> FindReasonTarget(const QString& token) {
  for (const YearSection* section : {&NoticesSection(), &ReceiptsSection()}) {
    const QString prefix = QString::fromLatin1(section->reasonTokenPrefix);
    for (int line = 1; line <= 8; ++line) {
      const QString number = QStringLiteral("%1").arg(line, 2, 10, QChar(u'0'));
      if (token == prefix + number)
        return ReasonTarget{QString::fromLatin1(section->cardPage), QStringLiteral("txtCausale") + number};
    }
  }
  return std::nullopt;
}

}  // namespace domarel
