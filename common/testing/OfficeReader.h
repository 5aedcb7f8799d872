#pragma once
// Reads a document back as a word processor sees it: LibreOffice converts it
// headless into another format (text, HTML, PDF) in a folder of the test.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

namespace domarel::testing {

inline QString OfficeProgram() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

// One LibreOffice profile for the whole test process: a new profile costs the
// word processor's first start on every conversion, a shared one only once.
// Each test process has its own, so tests run in parallel never share one.
inline QString OfficeProfileUrl() {
  static const QTemporaryDir profile;
  return QUrl::fromLocalFile(QDir(profile.path()).filePath(QStringLiteral("profile"))).toString();
}

// Converts source into format ("txt:Text (encoded):UTF8", "html", "pdf") in
// outDir; the path of the converted file, or empty when the conversion
// failed, with what the program said in errors when given.
inline QString ConvertWithOffice(const QString& source, const QString& format, const QString& outDir,
                                 QString* errors = nullptr) {
  const QString soffice = OfficeProgram();
  if (soffice.isEmpty()) {
    if (errors) *errors = QStringLiteral("LibreOffice is not installed");
    return QString();
  }
  QProcess lo;
  lo.start(soffice, {QStringLiteral("-env:UserInstallation=") + OfficeProfileUrl(), QStringLiteral("--headless"), QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"),
                     outDir, source});
  if (!lo.waitForFinished(120000)) {
    if (errors) *errors = QStringLiteral("LibreOffice did not finish");
    return QString();
  }
  if (errors) *errors = QString::fromLocal8Bit(lo.readAllStandardError());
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

// The rows of the CSV text the spreadsheet program writes (comma, double
// quotes, UTF-8), each as its cells.
inline std::vector<QStringList> ParseCsv(const QString& text) {
  std::vector<QStringList> rows(1);
  QString cell;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (quoted) {
      if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
        cell += c;
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        cell += c;
      }
    } else if (c == u'"') {
      quoted = true;
    } else if (c == u',') {
      rows.back() << cell;
      cell.clear();
    } else if (c == u'\n') {
      rows.back() << cell;
      cell.clear();
      rows.emplace_back();
    } else if (c != u'\r') {
      cell += c;
    }
  }
  if (!cell.isEmpty() || !rows.back().isEmpty()) rows.back() << cell;
  if (rows.back().isEmpty()) rows.pop_back();
  return rows;
}

// The rows of a spreadsheet file as the spreadsheet program reads it
// (converted to CSV in a folder of its own); empty when the conversion
// failed, with what the program said in errors when given.
inline std::vector<QStringList> OfficeSheetRows(const QString& file, QString* errors = nullptr) {
  QTemporaryDir work;
  const QString csv =
      ConvertWithOffice(file, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), work.path(), errors);
  if (csv.isEmpty()) return {};
  QFile in(csv);
  if (!in.open(QIODevice::ReadOnly)) return {};
  return ParseCsv(QString::fromUtf8(in.readAll()));
}

}  // namespace domarel::testing
