/*
 * Lists an archive's records in an editable grid and writes that grid out as a spreadsheet, all
 * driven by one ExportSpec. The constructor parses each column's content pattern once into literal
 * text and field indices. The first show then runs fillGrid, which reads every record, keeps those
 * lists() accepts, and builds their cells with cellText. complete_ tells whether that last read
 * covered the whole archive, and export is refused when it did not. Export commits any open cell
 * editor, asks for confirmation, and writes the grid's texts through format_; column 0 holds only
 * row numbers and is never written.
 */
#include "ExportDialog.h"

#include "Artwork.h"
#include "HelpWindows.h"
#include "TMisc.h"
#include "common/ArchiveFile.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace domarel {
namespace {

const QColor kBackground(0xEE, 0xED, 0xED);
const QColor kSlateBlue(0x6A, 0x5A, 0xCD);

// The banner of the white band: the product mark and the dialog's purpose.
QPixmap Banner(int width, int height) {
  // The logo takes a box twice as wide as the height, and the title starts 12 pixels to its right
  // in a font two fifths of the height. For a 505 by 55 banner that is a 110 by 55 logo, text from
  // x 122 over 383 pixels, and a 22-pixel font.
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawPixmap(0, 0, ProductLogo(height * 2, height));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(height * 2 / 5);
  p.setFont(f);
  p.setPen(QColor(0x1F, 0x3A, 0x5A));
  p.drawText(QRectF(height * 2 + 12, 0, width - height * 2 - 12, height), Qt::AlignVCenter | Qt::AlignLeft,
             QStringLiteral("Esportazione dati"));
  return pixmap;
}

// A pointing hand towards the commands.
QPixmap Hand(int width, int height) {
  // Draws one glyph as tall as the pixmap, centred on a transparent ground so the label's
  // background shows through.
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(height);
  p.setFont(f);
  p.setPen(QColor(0x1F, 0x3A, 0x5A));
  p.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, QStringLiteral("\u261e"));
  return pixmap;
}

// A plain QFrame paints no background, so the frame fills itself from its palette's Window colour
// to show as a solid band.
QFrame* Band(const QString& name, QColor colour, QRect geometry, QWidget* parent) {
  auto* band = new QFrame(parent);
  band->setObjectName(name);
  band->setGeometry(geometry);
  band->setAutoFillBackground(true);
  QPalette pal = band->palette();
  pal.setColor(QPalette::Window, colour);
  band->setPalette(pal);
  return band;
}

// A clickable picture at a fixed place, with the pointing-hand cursor over it.
ClickLabel* Command(const QString& name, const QPixmap& picture, QRect geometry, QWidget* parent) {
  auto* cmd = new ClickLabel(name, parent);
  cmd->setGeometry(geometry);
  cmd->setAlignment(Qt::AlignCenter);
  cmd->setPixmap(picture);
  cmd->setCursor(Qt::PointingHandCursor);
  return cmd;
}

}  // namespace

// format_ is built straight from the spec parameter: each column passes its file header, file
// width and right alignment.
ExportDialog::ExportDialog(QWidget* owner, const ExportSpec& spec)
    : Dialog(owner, QString::fromLatin1(spec.name), QString::fromUtf8(spec.caption)),
      spec_(spec),
      format_(QString::fromUtf8(spec.worksheet), [&spec] {
        std::vector<SpreadsheetColumn> columns;
        for (const auto& c : spec.columns)
          columns.push_back({QString::fromUtf8(c.fileHeader), c.fileWidth, c.rightAligned});
        return columns;
      }()) {
  // Each column's content as literal pieces and record fields, resolved once.
  for (const auto& column : spec_.columns) {
    // Example: the pattern "{txtNome}, {txtCitta}" gives a field piece, the literal ", ", and a
    // field piece. Text before, between and after the braces becomes literal pieces; a field piece
    // keeps its layout index and an empty text. An empty pattern gives no pieces, so the cell
    // comes out empty.
    std::vector<Piece> pieces;
    const QString pattern = QString::fromUtf8(column.content);
    qsizetype i = 0;
    while (i < pattern.size()) {
      const qsizetype open = pattern.indexOf(u'{', i);
      if (open < 0) {
        pieces.push_back({-1, pattern.mid(i)});
        break;
      }
      if (open > i) pieces.push_back({-1, pattern.mid(i, open - i)});
      const qsizetype close = pattern.indexOf(u'}', open);
      // A "{" with no "}" after it throws. A "}" with no "{" before it is kept as literal text.
      if (close < 0) throw std::logic_error("unclosed field in export column");
      const QString control = pattern.mid(open + 1, close - open - 1);
      int field = -1;
      // The loop does not stop at the first match, so if two layout fields share a control name,
      // the last one wins.
      for (int f = 0; f < spec_.layout->fieldCount(); ++f)
        if (control == QLatin1String(spec_.layout->fields()[f].control)) field = f;
      // The text between the braces must match a layout field's control name exactly; anything
      // else, "{}" included, throws.
      if (field < 0) throw std::logic_error("export column names an unknown field");
      pieces.push_back({field, QString()});
      i = close + 1;
    }
    contents_.push_back(std::move(pieces));
  }
  buildFrame();
}

void ExportDialog::buildFrame() {
  // The container is centred in the fixed window: (862 - 837) / 2 = 12 and (560 - 533) / 2 = 13
  // pixels.
  setFixedSize(862, 560);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBackground);
  setPalette(pal);

  auto* panContainer = new QFrame(this);
  panContainer->setObjectName(QStringLiteral("panContainer"));
  panContainer->setGeometry((862 - 837) / 2, (560 - 533) / 2, 837, 533);

  auto* shpSfondo = Band(QStringLiteral("shpSfondo"), Qt::white, QRect(8, 8, 821, 65), panContainer);
  auto* imgLogo = new QLabel(panContainer);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setGeometry(13, 13, 505, 55);
  imgLogo->setPixmap(Banner(505, 55));
  auto* icoHand = new QLabel(panContainer);
  icoHand->setObjectName(QStringLiteral("icoHand"));
  icoHand->setGeometry(528, 32, 31, 25);
  icoHand->setPixmap(Hand(31, 25));
  cmdEsporta = Command(QStringLiteral("cmdEsporta"), CommandIcon(QStringLiteral("Excel"), 46), QRect(566, 15, 49, 50),
                       panContainer);
  cmdGuida = Command(QStringLiteral("cmdGuida"), CommandIcon(QStringLiteral("Guida"), 46), QRect(670, 13, 50, 55),
                     panContainer);
  cmdEsci = Command(QStringLiteral("cmdEsci"), CommandIcon(QStringLiteral("Esci"), 38), QRect(766, 15, 40, 50),
                    panContainer);

  // Grid column 0 holds the row number, so spec column c always sits in grid column c + 1.
  grdRecords = new QTableWidget(0, 1 + static_cast<int>(spec_.columns.size()), panContainer);
  grdRecords->setObjectName(QStringLiteral("grdRecords"));
  grdRecords->setGeometry(8, 80, 821, 409);
  grdRecords->setAlternatingRowColors(true);
  // With Qt sorting on, setItem could move rows while fillGrid is filling them. Reordering is done
  // only by SortGridByColumn.
  grdRecords->setSortingEnabled(false);
  grdRecords->verticalHeader()->hide();
  grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdRecords->verticalHeader()->setMinimumSectionSize(21);
  grdRecords->verticalHeader()->setDefaultSectionSize(21);
  // A double click, the edit key or any typed key opens a cell's editor. The flags each item gets
  // decide which cells actually take the edit.
  grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
  QStringList headers{QStringLiteral("N.")};
  for (const auto& c : spec_.columns) headers << QString::fromUtf8(c.gridHeader);
  grdRecords->setHorizontalHeaderLabels(headers);
  grdRecords->setColumnWidth(0, 60);
  for (int c = 0; c < static_cast<int>(spec_.columns.size()); ++c)
    grdRecords->setColumnWidth(c + 1, spec_.columns[c].gridWidth);

  auto* shpInfo = Band(QStringLiteral("shpInfo"), kSlateBlue, QRect(8, 493, 821, 32), panContainer);
  // Plain text, so hint texts show literally and are never read as rich text.
  panInfo = new QLabel(exportmsg::kReady, panContainer);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  panInfo->setTextFormat(Qt::PlainText);
  panInfo->setGeometry(14, 497, 809, 24);
  QFont f(QStringLiteral("Tahoma"), 12);
  panInfo->setFont(f);
  QPalette info = panInfo->palette();
  info.setColor(QPalette::WindowText, Qt::white);
  panInfo->setPalette(info);

  // Each command maps to its hint. The background widgets below map to an empty string, so that
  // eventFilter can tell both kinds apart with one lookup.
  hints_[cmdEsporta] = exportmsg::kHintEsporta;
  hints_[cmdGuida] = exportmsg::kHintGuida;
  hints_[cmdEsci] = exportmsg::kHintEsci;
  for (QWidget* w : std::initializer_list<QWidget*>{cmdEsporta, cmdGuida, cmdEsci})
    w->installEventFilter(this);
  // Moving over the background empties the status line.
  for (QWidget* w : std::initializer_list<QWidget*>{this, panContainer, shpSfondo, shpInfo, grdRecords->viewport()}) {
    // Without mouse tracking these widgets would get MouseMove only while a button is held. Over
    // the grid the mouse events go to its viewport, which is why the viewport is watched.
    w->setMouseTracking(true);
    w->installEventFilter(this);
    hints_[w] = QString();
  }

  connect(cmdEsporta, &ClickLabel::clicked, this, Safe([this] { cmdEsportaClick(); }));
  connect(cmdGuida, &ClickLabel::clicked, this, Safe([this] { cmdGuidaClick(); }));
  connect(cmdEsci, &ClickLabel::clicked, this, Safe([this] { close(); }));
}

// Maps a column name to its grid column: "colNum" is 0, a spec column's name is its index plus
// one, and any other name is -1. If two spec columns share a name, the first wins.
int ExportDialog::gridColumn(const QString& name) const {
  if (name == QLatin1String("colNum")) return 0;
  for (int c = 0; c < static_cast<int>(spec_.columns.size()); ++c)
    if (name == QLatin1String(spec_.columns[c].name)) return c + 1;
  return -1;
}

// The output file sits in the program folder under the spec's file name.
QString ExportDialog::outputPath() const { return ProgramPath(QString::fromLatin1(spec_.fileName)); }

// Accepts every record, so by default fillGrid lists the whole archive. Any record for which lists
// returns false gets no row.
bool ExportDialog::lists(const Record&) const { return true; }

// Both outcomes are engaged optionals; a name that is not bare yields an empty path.
std::optional<QString> ExportDialog::archivePath() const {
  const QString name = QString::fromLatin1(spec_.archive);
  // A name that is not a bare file name opens nothing and reports the failure.
  return IsBareFileName(name) ? ProgramPath(name) : QString();
}

// Takes every item out of the grid, stable-sorts the rows by the case-insensitive text in the
// given column, then puts the items back. Rows with no item there sort as empty text, which comes
// first. Equal keys keep their order, and row numbers in column 0 travel with their rows without
// being renumbered. The column must be below columnCount.
void SortGridByColumn(QTableWidget& grid, int column) {
  const int rows = grid.rowCount(), columns = grid.columnCount();
  std::vector<std::vector<QTableWidgetItem*>> cells(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) cells[static_cast<std::size_t>(r)].push_back(grid.takeItem(r, c));
  const auto key = [column](const std::vector<QTableWidgetItem*>& row) {
    const QTableWidgetItem* item = row[static_cast<std::size_t>(column)];
    return item ? item->text() : QString();
  };
  std::stable_sort(cells.begin(), cells.end(), [&key](const auto& a, const auto& b) {
    return QString::compare(key(a), key(b), Qt::CaseInsensitive) < 0;
  });
  // Redraws are held off while the cells go back and restored afterwards to whatever state they
  // were in before.
  const bool updates = grid.updatesEnabled();
  grid.setUpdatesEnabled(false);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) grid.setItem(r, c, cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  grid.setUpdatesEnabled(updates);
}

// column is a spec column index, not a grid column. Literal pieces and the record's field texts
// are joined in pattern order.
QString ExportDialog::cellText(int column, const Record& record) const {
  QString text;
  for (const auto& piece : contents_[static_cast<std::size_t>(column)])
    text += piece.field < 0 ? piece.text : record.text(piece.field);
  return text;
}

void ExportDialog::showEvent(QShowEvent* event) {
  Dialog::showEvent(event);
  // Centres the dialog on its screen's available area each time it is shown.
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  // Only the first show fills the grid; later shows keep the rows and any edits made to them.
  if (!filled_) {
    filled_ = true;
    Guarded([this] { fillGrid(); });
  }
}

void ExportDialog::fillGrid() {
  // Setting filled_ here as well means a direct call also stops showEvent from filling again
  // later.
  filled_ = true;
  const int columns = static_cast<int>(spec_.columns.size());
  const Qt::ItemFlags fixed = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const Qt::ItemFlags editable = fixed | Qt::ItemIsEditable;
  grdRecords->setUpdatesEnabled(false);
  grdRecords->clearContents();
  grdRecords->setRowCount(0);
  int rows = 0;
  try {
    const std::optional<QString> path = archivePath();
    if (!path) {
      grdRecords->setUpdatesEnabled(true);
      complete_ = true;
      return;
    }
    ArchiveFile file(ArchiveFile::FullPath{*path}, spec_.layout->recordSize());
    const qint64 count = file.count();
    if (count > std::numeric_limits<int>::max()) throw ArchiveError("archive too large for the grid");
    // The grid is first given one row per record and then cut back to the rows actually listed.
    // setRowCount takes an int, which is why a larger count was refused just above.
    grdRecords->setRowCount(static_cast<int>(count));
    Record record(*spec_.layout);
    // Records are read by number, from 1 up to count.
    for (qint64 n = 1; n <= count; ++n) {
      file.read(n, record.bytes());
      if (!lists(record)) continue;
      // The number shown is the row's place among the listed records, not its record number. For
      // example, with five records where lists rejects the 2nd and 4th, the rows are numbered 1 to
      // 3.
      auto* number = new QTableWidgetItem(QString::number(rows + 1));
      number->setFlags(fixed);
      grdRecords->setItem(rows, 0, number);
      for (int c = 0; c < columns; ++c) {
        auto* item = new QTableWidgetItem(cellText(c, record));
        // Read-only columns can be selected but not edited; the other columns are editable, and
        // the number column is always fixed.
        item->setFlags(spec_.columns[static_cast<std::size_t>(c)].readOnly ? fixed : editable);
        grdRecords->setItem(rows, c + 1, item);
      }
      ++rows;
    }
    file.close();
    grdRecords->setRowCount(rows);
  } catch (const std::exception&) {
    // Keep what was read, but never pass it off as the archive.
    grdRecords->setRowCount(rows);
    // Rows read before the failure stay in the grid. complete_ is false, so cmdEsportaClick will
    // refuse to export them.
    grdRecords->setUpdatesEnabled(true);
    complete_ = false;
    ShowError(msg::kArchiveFailure);
    return;
  }
  grdRecords->setUpdatesEnabled(true);
  complete_ = true;
  // afterFill runs only after a read that covered the whole archive.
  afterFill();
}

bool ExportDialog::writeFile() const {
  // The grid's row count decides how many rows are written. The callback turns a spec column into
  // grid column + 1 and gives empty text for a cell with no item.
  return format_.write(outputPath(), grdRecords->rowCount(), [this](int row, int column) {
    const QTableWidgetItem* item = grdRecords->item(row, column + 1);
    return item ? item->text() : QString();
  });
}

void ExportDialog::cmdEsportaClick() {
  // Exporting needs a grid that came from a read of the whole archive.
  if (!complete_) {
    ShowError(msg::kArchiveFailure);
    return;
  }
  // A cell still being typed into counts as typed: its editor, a child of the
  // viewport, hands its text to the grid first.
  for (QWidget* editor : grdRecords->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    QMetaObject::invokeMethod(grdRecords, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
  // Refusing the question ends the export without writing anything.
  if (!AskYesNo(exportmsg::kAsk)) return;
  if (!writeFile()) {
    ShowMessage(msg::kExportFailure);
    return;
  }
  // Only after a successful write is the user asked whether to open the written file.
  if (AskYesNo(exportmsg::kDone)) TMisc::OpenFile(outputPath());
}

// The spec's help paragraphs are joined and shown under the spec's help topic.
void ExportDialog::cmdGuidaClick() {
  QStringList paragraphs;
  for (const char* p : spec_.helpParagraphs) paragraphs << QString::fromUtf8(p);
  ShowHelp(this, QString::fromUtf8(spec_.helpTopic), JoinHelpParagraphs(paragraphs));
}

bool ExportDialog::eventFilter(QObject* watched, QEvent* event) {
  // Entering or moving over a watched widget shows its hint. The event is always passed on, never
  // consumed.
  if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) && hints_.contains(watched))
    hint(hints_.value(watched));
  return Dialog::eventFilter(watched, event);
}

void ExportDialog::hint(const QString& text) {
  // Setting the text only when it changes avoids a repaint on every mouse move.
  if (panInfo->text() != text) panInfo->setText(text);
}

}  // namespace domarel
