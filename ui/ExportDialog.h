#pragma once
// The export dialog: a grid of the records of one archive, filled when the
// dialog is shown, and the command that writes that grid to a spreadsheet
// file with a fixed name in the program folder. Every export of the program
// is this one frame, declared as data: its caption, archive, columns, file,
// worksheet and help. Column 0 of the grid, "N.", is the row number and is
// never exported; every declared column is.
//
// The grid is a view over ExportGridModel: the filling scans the archive once
// (ArchiveScan) and keeps the cells of every listed record in one flat text,
// without an object or allocation per cell; the user's edits are kept apart, and the
// export streams the cells as the grid shows them, edits included.

#include "Forms.h"
#include "Widgets.h"
#include "common/HtmlSpreadsheet.h"
#include "common/Record.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>

#include <optional>
#include <vector>

namespace domarel {

struct ExportColumn {
  const char* name;        // colCognomeLoc01
  const char* gridHeader;
  int gridWidth;
  bool readOnly;           // false: the user may edit its cells (the grid only)
  // The cell as the grid shows it: {txtControl} stands for the trimmed value
  // of the record field shown by that card control; every other character is
  // written as it is. "{txtComuneLoc01} {txtProvLoc01}", "\u20ac {txtImpRata},{txtCentRata}".
  const char* content;
  const char* fileHeader;
  int fileWidth;
  bool rightAligned = false;  // the data cells of the file
};

struct ExportSpec {
  const char* name;       // object name, "frmExpLocatori"
  const char* caption;    // window caption, with its leading blank
  const char* archive;    // archive file in the program folder
  const RecordLayout* layout;
  const char* fileName;   // "Locatori.xls"
  const char* worksheet;  // "Riepilogo Anagrafica Locatori"
  std::vector<ExportColumn> columns;
  const char* helpTopic;
  std::vector<const char*> helpParagraphs;
};

namespace exportmsg {
inline const QString kReady = QStringLiteral("Esportazione archivio in Microsoft Excel.");
inline const QString kAsk = QStringLiteral(
    "L'esportazione dei dati in Excel pu\u00f2 richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kDone = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString kHintEsporta = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
inline const QString kHintGuida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
inline const QString kHintEsci = QStringLiteral("Esci da questo ambiente di lavoro.");
}  // namespace exportmsg

// The cells of an export grid. Column 0 is the row number, computed; columns
// 1 to N are the declared columns, held row by row in one flat text with the
// end of every cell (one allocation for the whole grid), and overridden where
// the user edited a cell.
class ExportGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // headers: the grid headers of the declared columns; editable: which of
  // them the user may edit.
  ExportGridModel(QStringList headers, std::vector<bool> editable, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The text of declared column `column` (from 0) in row `row`, as shown.
  QStringView cell(int row, int column) const;

  // Filling: start (dropping every row and edit), then the cells of each row
  // in column order closed by finishRow, then finish. reserve makes room for
  // the rows expected; dropOpenRow forgets the cells of a row not finished.
  // A cell is given whole (appendCell) or written straight into the grid's
  // text: append it to openCell() (nothing else), then closeCell().
  void startFill();
  void reserve(qsizetype rows);
  void appendCell(QStringView text);
  QString& openCell() { return text_; }
  void closeCell() { ends_.push_back(text_.size()); }
  void finishRow();
  void dropOpenRow();
  void finishFill();

  // Shows the rows in the order given by the text of grid column `column`
  // (0 is "N."), ascending, letters compared without regard to case; rows
  // with equal keys keep their order. Whole rows move, their "N.", their
  // edits and the view's selection with them.
  void sortRows(int column);

 private:
  // The row as filled, of the row shown at `row`.
  int filledRow(int row) const { return order_.empty() ? row : order_[static_cast<std::size_t>(row)]; }
  qint64 key(int row, int column) const { return qint64(filledRow(row)) * columns_ + column; }
  QString gridText(int row, int column) const;

  QStringList headers_;
  std::vector<bool> editable_;
  int columns_;
  int rows_ = 0;
  QString text_;                    // every declared cell, row by row, one after the other
  std::vector<qsizetype> ends_;     // where each cell ends in text_
  QHash<qint64, QString> edits_;    // the user's edits, by filled row and column
  std::vector<int> order_;          // the filled row of each row shown; empty: fill order
};

class ExportDialog : public Dialog {
  Q_OBJECT
 public:
  ExportDialog(QWidget* owner, const ExportSpec& spec);

  const ExportSpec& spec() const { return spec_; }
  QTableView* grdRecords;
  QLabel* panInfo;
  ClickLabel* cmdEsporta;
  ClickLabel* cmdGuida;
  ClickLabel* cmdEsci;

  ExportGridModel* grid() const { return grid_; }

  // Grid column of a declared column by its name ("colNum" is 0); -1 when
  // there is none.
  int gridColumn(const QString& name) const;
  // The file's format: worksheet name and exported columns.
  const HtmlSpreadsheetExport& format() const { return format_; }
  // Full path of the output file.
  QString outputPath() const;
  // False once the filling failed: the grid then holds only part of the
  // archive and is never exported.
  bool complete() const { return complete_; }

  // Fills the grid from the archive; done once, when the dialog is first
  // shown. A failure shows the archive failure text.
  void fillGrid();
  // Writes the grid to the output file, without asking; false on failure.
  bool writeFile() const;

  void cmdEsportaClick();
  void cmdGuidaClick();

 protected:
  // Whether a record is listed; every record unless a dialog says otherwise.
  virtual bool lists(const Record& record) const;
  // Appends to out the grid text of a declared column (index into
  // spec().columns) for a listed record; the default composes the column's
  // content, decoding the fields straight into out.
  virtual void appendCellText(int column, const Record& record, QString& out) const;
  // Runs after a complete filling (a dialog may sort its rows).
  virtual void afterFill() {}
  // The archive read, named when the grid is filled: the declared file in the
  // program folder, unless a dialog reads a file it names then (a year file).
  // Nothing: there is no file to read and nothing is listed.
  virtual std::optional<QString> archivePath() const;

  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  // The least size the dialog is laid out for: on a screen without the room
  // for its own height, the grid gives up rows and the rest stays whole.
  QSize minimumSizeHint() const override;

 private:
  struct Piece {
    int field;     // -1: literal
    QString text;  // the literal
  };
  void buildFrame();
  // Lays the frame out for the dialog's height: the grid takes what the
  // dialog's own height lacks, the bands keep theirs.
  void layOutHeight();
  void hint(const QString& text);

  const ExportSpec& spec_;
  HtmlSpreadsheetExport format_;
  ExportGridModel* grid_ = nullptr;
  std::vector<std::vector<Piece>> contents_;  // per declared column
  QHash<QObject*, QString> hints_;
  QFrame* panContainer_ = nullptr;
  QFrame* shpInfo_ = nullptr;
  bool filled_ = false;
  bool complete_ = true;
};

// Reorders whole rows of a grid by the text of one grid column (ExportGridModel::sortRows).
inline void SortGridByColumn(ExportGridModel& grid, int column) { grid.sortRows(column); }

}  // namespace domarel
