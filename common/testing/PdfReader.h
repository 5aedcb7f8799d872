#pragma once
// Reads a PDF back as a user's tools see it: the text through pdftotext
// (layout kept, pages separated by form feeds) and the document's info,
// fonts and images through pdfinfo, pdffonts and pdfimages.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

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

// The lines of a text with runs of blanks made single and empty lines left
// out, as a reader sees them.
inline QStringList SimplifiedLines(const QString& text) {
  QStringList out;
  for (QString line : text.split(u'\n')) {
    line = line.simplified();
    if (!line.isEmpty()) out << line;
  }
  return out;
}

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

// One word as pdftotext -bbox places it: its page (0-based) and its box in
// points from the page's top left corner.
struct PdfWord {
  int page;
  QRectF box;
  QString text;
};

inline std::vector<PdfWord> PdfWords(const QString& path) {
  const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
  std::vector<PdfWord> words;
  int page = -1;
  qsizetype at = 0;
  for (;;) {
    const qsizetype nextPage = html.indexOf(QStringLiteral("<page "), at);
    const auto match = word.match(html, at);
    if (nextPage >= 0 && (!match.hasMatch() || nextPage < match.capturedStart())) {
      ++page;
      at = nextPage + 6;
      continue;
    }
    if (!match.hasMatch()) break;
    QString text = match.captured(5);
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
    const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
    words.push_back({page, QRectF(topLeft, bottomRight), text});
    at = match.capturedEnd();
  }
  return words;
}

}  // namespace domarel::testing
