#pragma once
// Reads a document back as a word processor sees it: LibreOffice converts it
// headless into another format (text, HTML, PDF) in a folder of the test.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace domarel::testing {

inline QString OfficeProgram() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

// Converts source into format ("txt:Text (encoded):UTF8", "html", "pdf") in
// outDir; the path of the converted file, or empty when the conversion failed.
inline QString ConvertWithOffice(const QString& source, const QString& format, const QString& outDir) {
  const QString soffice = OfficeProgram();
  if (soffice.isEmpty()) return QString();
  QProcess lo;
  lo.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                         QUrl::fromLocalFile(QDir(outDir).filePath(QStringLiteral("profile"))).toString(),
                     QStringLiteral("--headless"), QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"),
                     outDir, source});
  if (!lo.waitForFinished(120000)) return QString();
  const QString extension = format.section(u':', 0, 0);
  const QString out = QDir(outDir).filePath(QFileInfo(source).completeBaseName() + u'.' + extension);
  return QFileInfo::exists(out) ? out : QString();
}

// The text of a document as the word processor reads it, in UTF-8. Its text
// export keeps runs of blanks by writing a six-per-em space before each
// blank; those marks are removed, so the text reads as typed.
inline QString OfficeText(const QString& source, const QString& outDir) {
  const QString txt = ConvertWithOffice(source, QStringLiteral("txt:Text (encoded):UTF8"), outDir);
  if (txt.isEmpty()) return QString();
  QFile file(txt);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QString text = QString::fromUtf8(file.readAll());
  text.remove(QChar(0x2006));
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}

}  // namespace domarel::testing
