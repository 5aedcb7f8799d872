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

QStringList ParsePaymentReasons(const QByteArray& bytes) {
  QString text;
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    text = QString::fromUtf8(bytes.mid(3));
  } else if (bytes.startsWith("\xFF\xFE")) {
    QStringDecoder decode(QStringDecoder::Utf16LE);
    text = decode(bytes.mid(2));
  } else if (bytes.startsWith("\xFE\xFF")) {
    QStringDecoder decode(QStringDecoder::Utf16BE);
    text = decode(bytes.mid(2));
  } else {
    text = FromCp1252(bytes);
  }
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
