#pragma once
// The program's spreadsheet file: one HTML page in the dialect spreadsheet
// programs open as a single worksheet, declared and written in Windows-1252,
// all on one line. Every export dialog writes its grid through here. Every
// data cell is marked as text in the forms both spreadsheet programs honour,
// so a value never becomes a formula or a number ("=1+1", "00184").

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

namespace domarel {

struct SpreadsheetColumn {
  QString header;  // the header cell's text
  int width;       // the header cell's width attribute
  bool rightAligned = false;  // data cells only; header cells are always left-aligned
};

// A grid of data cells handed to the writer.
class CellTable {
 public:
  virtual ~CellTable() = default;
  virtual int rowCount() const = 0;
  // The text of data cell (row, column), both counted from 0; the view stays
  // valid until the next call.
  virtual QStringView cell(int row, int column) const = 0;
};

class HtmlSpreadsheetExport {
 public:
  HtmlSpreadsheetExport(QString worksheet, std::vector<SpreadsheetColumn> columns);

  const QString& worksheet() const { return worksheet_; }
  const std::vector<SpreadsheetColumn>& columns() const { return columns_; }

  // The text of data cell (row, column), both counted from 0. Each text is
  // trimmed before it is written.
  using CellSource = std::function<QString(int row, int column)>;

  // The whole page: the header row and rowCount data rows of one cell per
  // column.
  QByteArray page(int rowCount, const CellSource& cell) const;
  // The same for rows held as lists; a row shorter than the column count gets
  // empty cells, texts beyond it are not written.
  QByteArray page(const std::vector<QStringList>& rows) const;

  QByteArray page(const CellTable& table) const;

  // Writes the page to path through a temporary file and a rename, streaming
  // it in one pass over the cells. False on any failure, with a previous file
  // of that name left whole.
  bool write(const QString& path, const CellTable& table) const;
  bool write(const QString& path, int rowCount, const CellSource& cell) const;

  // A text as it stands in a cell: trimmed; &, <, > and " as character
  // entities; characters Windows-1252 lacks as decimal character references;
  // everything else as its Windows-1252 byte.
  static QByteArray CellBytes(const QString& text);

 private:
  // Builds the page in one pass over the cells, handing it to flush block by
  // block, or keeping it whole in *whole without a flush; false as soon as
  // flush fails.
  bool writePage(const CellTable& table, const std::function<bool(const char*, qsizetype)>& flush,
                 QByteArray* whole = nullptr) const;

  QString worksheet_;
  std::vector<SpreadsheetColumn> columns_;
  QByteArray head_;     // everything up to and including the header row
  QByteArray openLeft_;
  QByteArray openRight_;
};

}  // namespace domarel
