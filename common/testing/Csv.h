#pragma once
// Reads the CSV text LibreOffice writes when it converts a spreadsheet
// (comma, double quotes, UTF-8): one list of cells per row.

#include <QString>
#include <QStringList>

#include <vector>

namespace domarel::testing {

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

}  // namespace domarel::testing
