#pragma once
// Reads a PDF back as a user's tools see it: the text through pdftotext
// (layout kept, pages separated by form feeds) and the document's info,
// fonts and images through pdfinfo, pdffonts and pdfimages.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace domarel::testing {

inline QString RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, in order.
inline QStringList PdfPages(const QString& path) {
  QStringList pages = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                          .split(u'\f');
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

inline QString PdfText(const QString& path) { return PdfPages(path).join(u'\f'); }

// One field of pdfinfo ("Title", "Author", "Pages", "Page size"...).
inline QString PdfInfo(const QString& path, const QString& field) {
  const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
  for (const QString& line : info.split(u'\n'))
    if (line.startsWith(field + u':')) return line.mid(field.size() + 1).trimmed();
  return QString();
}

// The font names used in the file.
inline QString PdfFonts(const QString& path) { return RunTool(QStringLiteral("pdffonts"), {path}); }

// The number of raster images in the file.
inline int PdfImageCount(const QString& path) {
  const QStringList lines =
      RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(u'\n', Qt::SkipEmptyParts);
  return int(lines.size()) - 2;  // two header lines
}

}  // namespace domarel::testing
