/*
 * Builds the data export dialog and the grid model behind it. The constructor turns each declared
 * column's content pattern into literal and field pieces, then lays out a fixed frame. On the
 * first show, fillGrid scans the archive and writes each listed record's cells straight into
 * ExportGridModel through openCell and closeCell, then marks the grid complete or not. The model
 * keeps every cell in one flat text indexed by end offsets, lays user edits over it by filled row,
 * and maps shown rows to filled rows through order_ after sortRows. The export command commits any
 * open editor and writes the model's cells, in shown order and with edits, through the spreadsheet
 * format.
 */
#include "ExportDialog.h"

#include "Artwork.h"
#include "SharedDialogs.h"
#include "common/TMisc.h"
#include "common/ArchiveFile.h"
#include "common/ArchiveScan.h"
#include "common/Messages.h"
#include "common/Platform.h"
#include "common/ProgramFolder.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace domarel {
namespace {

const QColor kBackground(0xEE, 0xED, 0xED);

// The banner of the white band: the product mark and the dialog's purpose.
QPixmap Banner(int width, int height) {
  // The logo fills a box twice the height wide at the left, and the text starts 12 pixels after
  // it. For 55 pixels of height that gives a 110 by 55 logo, text from x 122, and a 22 pixel font.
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
  QPixmap pixmap(width, height);
  // Transparent, so only the glyph covers the background behind the label.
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

QFrame* Band(const QString& name, QColor colour, QRect geometry, QWidget* parent) {
  auto* band = new QFrame(parent);
  band->setObjectName(name);
  band->setGeometry(geometry);
  // Without auto-fill the palette's Window colour would not be painted.
  band->setAutoFillBackground(true);
  QPalette pal = band->palette();
  pal.setColor(QPalette::Window, colour);
  band->setPalette(pal);
  return band;
}

ClickLabel* Command(const QString& name, const QPixmap& picture, QRect geometry, QWidget* parent) {
  auto* cmd = new ClickLabel(name, parent);
  cmd->setGeometry(geometry);
  cmd->setAlignment(Qt::AlignCenter);
  cmd->setPixmap(picture);
  cmd->setCursor(Qt::PointingHandCursor);
  return cmd;
}

// The grid's declared columns as the spreadsheet writer reads them.
class GridCells : public CellTable {
 public:
  // Holds only a reference; writeFile builds it as a temporary that lives for the single write
  // call.
  explicit GridCells(const ExportGridModel& model) : model_(model) {}
  int rowCount() const override { return model_.rowCount(); }
  QStringView cell(int row, int column) const override { return model_.cell(row, column); }

 private:
  const ExportGridModel& model_;
};

// QStringView::compare(b, Qt::CaseInsensitive) < 0, with the common case of
// plain ASCII keys decided here: A-Z fold to a-z as the general comparison
// folds them; from the first other character on, it decides.
bool CaseInsensitiveLess(QStringView a, QStringView b) {
  const qsizetype n = std::min(a.size(), b.size());
  qsizetype i = 0;
  for (; i < n; ++i) {
    char16_t x = a.utf16()[i], y = b.utf16()[i];
    // Every earlier unit matched after folding, so comparing the remaining suffixes with Qt's
    // folding decides the whole order.
    if (x >= 0x80 || y >= 0x80) return a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive) < 0;
    if (x >= u'A' && x <= u'Z') x += u'a' - u'A';
    if (y >= u'A' && y <= u'Z') y += u'a' - u'A';
    if (x != y) return x < y;
  }
  // With equal folded prefixes the shorter text sorts first; equal texts give false both ways, as
  // a strict order needs.
  return a.size() < b.size();
}

// A row's sort key: its text, and for a text whose first eight characters
// are ASCII those characters folded and packed in order, so that most
// comparisons are decided by two numbers without reading the text.
struct SortKey {
  SortKey() = default;
  // For "Rossi", high packs r, o, s, s as four 16-bit units and low packs i followed by three zero
  // units.
  SortKey(QStringView text, int row) : text(text), row(row) {
    const qsizetype n = std::min<qsizetype>(text.size(), 8);
    for (qsizetype i = 0; i < 8; ++i) {
      // Positions past the end pack as 0, which is below every character, so "Rossi" sorts before
      // "Rossini".
      char16_t c = i < n ? text.utf16()[i] : 0;
      // A non-ASCII unit among the first eight leaves the key unpacked, and comparisons involving
      // it fall back to the text.
      if (c >= 0x80) {
        packed = false;
        return;
      }
      if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
      (i < 4 ? high : low) = (i < 4 ? high : low) << 16 | c;
    }
  }
  // Packed keys that differ are ordered by their packing (a shorter text is
  // padded with zeros, which sort first); otherwise the texts decide.
  bool operator<(const SortKey& other) const {
    // Equal packings mean the first eight folded characters match, so the full text must still
    // decide, as for "Rossini" and "Rossinis".
    if (packed && other.packed) {
      if (high != other.high) return high < other.high;
      if (low != other.low) return low < other.low;
    }
    return CaseInsensitiveLess(text, other.text);
  }

  QStringView text;
  int row = 0;
  bool packed = true;
  quint64 high = 0;  // characters 1-4
  quint64 low = 0;   // characters 5-8
};

}  // namespace

// The number of declared columns comes from editable; headers_.value returns an empty header where
// headers is shorter.
ExportGridModel::ExportGridModel(QStringList headers, std::vector<bool> editable, QObject* parent)
    : QAbstractTableModel(parent),
      headers_(std::move(headers)),
      editable_(std::move(editable)),
      columns_(static_cast<int>(editable_.size())) {}

// A flat table: no index has children.
int ExportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

// One more than the declared columns, for "N.".
int ExportGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_ + 1; }

// Edits are looked up first; the isEmpty check skips the hash entirely when nothing was edited.
QStringView ExportGridModel::cell(int row, int column) const {
  if (!edits_.isEmpty()) {
    const auto edit = edits_.constFind(key(row, column));
    if (edit != edits_.constEnd()) return *edit;
  }
  const std::size_t i = static_cast<std::size_t>(key(row, column));  // the filled row's cell
  // A cell runs from the previous cell's end to its own. With two columns and cells "ab", "c",
  // "def", ends_ is 2, 3, 6, so cell(1, 0) has index 2 and gives text_[3..6), "def".
  const qsizetype begin = i == 0 ? 0 : ends_[i - 1];
  return QStringView(text_).sliced(begin, ends_[i] - begin);
}

QString ExportGridModel::gridText(int row, int column) const {
  // Column 0 shows the 1-based filled row, so a row keeps its "N." after sorting.
  return column == 0 ? QString::number(filledRow(row) + 1) : cell(row, column - 1).toString();
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return QVariant();
  return gridText(index.row(), index.column());
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // flags refuses column 0 and read-only columns. The edit is keyed by filled row, minus one for
  // "N.", so it follows the row through later sorts.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  edits_.insert(key(index.row(), index.column() - 1), value.toString());
  Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags fixed = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const int column = index.column() - 1;
  // Column 0 gives -1 here and is never editable.
  return column >= 0 && editable_[static_cast<std::size_t>(column)] ? fixed | Qt::ItemIsEditable : fixed;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Sections 0 to columns_ exist; any other section or role falls back to the base class.
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section <= columns_)
    return section == 0 ? QStringLiteral("N.") : headers_.value(section - 1);
  return QAbstractTableModel::headerData(section, orientation, role);
}

void ExportGridModel::startFill() {
  // Opens a reset that only finishFill closes, so each startFill must be matched by one
  // finishFill. Edits and order_ are dropped because they refer to the old rows.
  beginResetModel();
  rows_ = 0;
  edits_.clear();
  order_.clear();
  text_.clear();
  ends_.clear();
}

void ExportGridModel::reserve(qsizetype rows) {
  // Space is guessed at 16 UTF-16 units per cell.
  ends_.reserve(static_cast<std::size_t>(rows * columns_));
  text_.reserve(rows * columns_ * 16);
}

void ExportGridModel::appendCell(QStringView text) {
  // Copied unit by unit: the text was written so a moment ago, and a wide
  // copy would wait for those narrow writes to land.
  const qsizetype at = text_.size();
  text_.resize(at + text.size());
  char16_t* dst = reinterpret_cast<char16_t*>(text_.data()) + at;
  const char16_t* src = text.utf16();
#pragma GCC unroll 1
  for (qsizetype i = 0; i < text.size(); ++i) dst[i] = src[i];
  ends_.push_back(text_.size());
}

// The caller must have closed exactly columns_ cells since the last row, or every later cell index
// shifts.
void ExportGridModel::finishRow() { ++rows_; }

void ExportGridModel::dropOpenRow() {
  // order_ is empty during a fill, so kept is rows_ times columns_, the cells of finished rows.
  // With 2 columns, 3 finished rows and one cell of a fourth, ends_ holds 7 entries, kept is 6,
  // and text_ is cut at ends_[5].
  const std::size_t kept = static_cast<std::size_t>(key(rows_, 0));
  if (ends_.size() > kept) {
    ends_.resize(kept);
    // With no finished rows the text is emptied entirely.
    text_.truncate(kept == 0 ? 0 : ends_.back());
  }
}

void ExportGridModel::finishFill() { endResetModel(); }

void ExportGridModel::sortRows(int column) {
  // Valid grid columns are 0 ("N.") through columns_; anything else leaves the order unchanged.
  if (column < 0 || column > columns_) return;
  // Each row's key taken once, in place (column 0, the row number, is
  // written out), and sorted with the row's current position.
  std::vector<QString> numbers(column == 0 ? static_cast<std::size_t>(rows_) : 0);
  std::vector<SortKey> keys(static_cast<std::size_t>(rows_));
  for (int r = 0; r < rows_; ++r) {
    const auto i = static_cast<std::size_t>(r);
    if (column == 0) numbers[i] = gridText(r, 0);
    // Views into text_ or edits_, neither of which changes before the sort ends.
    keys[i] = SortKey(column == 0 ? QStringView(numbers[i]) : cell(r, column - 1), r);
  }
  // Stable, so rows with equal keys keep their current shown order.
  std::stable_sort(keys.begin(), keys.end());
  std::vector<int> shown(static_cast<std::size_t>(rows_));
  for (int r = 0; r < rows_; ++r) shown[static_cast<std::size_t>(r)] = keys[static_cast<std::size_t>(r)].row;
  // Views are told before order_ changes, as layoutChanged requires.
  Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<int> order(static_cast<std::size_t>(rows_)), position(static_cast<std::size_t>(rows_));
  for (int r = 0; r < rows_; ++r) {
    const int from = shown[static_cast<std::size_t>(r)];
    // filledRow still reads the old order_, so a sort applies on top of an earlier one. With keys
    // "b", "a", "c", shown is 1, 0, 2; order takes the filled rows of shown rows 1, 0, 2, and
    // position maps shown row 0 to 1, 1 to 0 and 2 to 2.
    order[static_cast<std::size_t>(r)] = filledRow(from);
    position[static_cast<std::size_t>(from)] = r;
  }
  order_ = std::move(order);
  // The view's persistent indexes, such as its selection and current cell, move to the new
  // positions of their rows.
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& index : before)
    after << index.sibling(position[static_cast<std::size_t>(index.row())], index.column());
  changePersistentIndexList(before, after);
  Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// spec_ is kept as a reference, so the spec must outlive the dialog; format_ reads its file
// columns from the same spec.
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
      // A malformed pattern throws from the constructor, so no dialog is built.
      if (close < 0) throw std::logic_error("unclosed field in export column");
      const QString control = pattern.mid(open + 1, close - open - 1);
      int field = -1;
      // The loop does not stop at a match, so a control name listed twice resolves to the later
      // field.
      for (int f = 0; f < spec_.layout->fieldCount(); ++f)
        if (control == QLatin1String(spec_.layout->fields()[f].control)) field = f;
      if (field < 0) throw std::logic_error("export column names an unknown field");
      pieces.push_back({field, QString()});
      // A '}' without a '{' before it stays part of the literal text.
      i = close + 1;
    }
    contents_.push_back(std::move(pieces));
  }
  buildFrame();
}

namespace {
// The dialog's own size, and the least height of its grid.
constexpr QSize kExportSize(862, 560);
constexpr int kGridHeight = 409;
constexpr int kLeastGridHeight = 200;
}  // namespace

void ExportDialog::buildFrame() {
  setFixedSize(kExportSize);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBackground);
  setPalette(pal);

  auto* panContainer = new QFrame(this);
  panContainer_ = panContainer;
  panContainer->setObjectName(QStringLiteral("panContainer"));
  // The container is centred in the 862 by 560 dialog, at 12, 13.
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

  QStringList headers;
  std::vector<bool> editable;
  for (const auto& c : spec_.columns) {
    headers << QString::fromUtf8(c.gridHeader);
    editable.push_back(!c.readOnly);
  }
  grid_ = new ExportGridModel(headers, editable, this);
  grdRecords = new QTableView(panContainer);
  grdRecords->setObjectName(QStringLiteral("grdRecords"));
  grdRecords->setModel(grid_);
  grdRecords->setGeometry(8, 80, 821, kGridHeight);
  grdRecords->setAlternatingRowColors(true);
  // The view never sorts by itself; rows are reordered only through sortRows.
  grdRecords->setSortingEnabled(false);
  grdRecords->verticalHeader()->hide();
  grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdRecords->verticalHeader()->setMinimumSectionSize(21);
  grdRecords->verticalHeader()->setDefaultSectionSize(21);
  // AnyKeyPressed lets typing start an edit without a double click.
  grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
  // Declared column c sits in grid column c + 1, after the 60-pixel "N." column.
  grdRecords->setColumnWidth(0, 60);
  for (int c = 0; c < static_cast<int>(spec_.columns.size()); ++c)
    grdRecords->setColumnWidth(c + 1, spec_.columns[c].gridWidth);

  auto* shpInfo = Band(QStringLiteral("shpInfo"), StatusLineColour(), QRect(8, 493, 821, 32), panContainer);
  shpInfo_ = shpInfo;
  panInfo = new QLabel(exportmsg::kReady, panContainer);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  // Plain text, so status messages are never read as rich text.
  panInfo->setTextFormat(Qt::PlainText);
  StyleStatusLine(panInfo);
  // The label sits 4 pixels inside the band at each side.
  panInfo->setGeometry(shpInfo->geometry().adjusted(4, 0, -4, 0));

  hints_[cmdEsporta] = exportmsg::kHintEsporta;
  hints_[cmdGuida] = exportmsg::kHintGuida;
  hints_[cmdEsci] = exportmsg::kHintEsci;
  for (QWidget* w : std::initializer_list<QWidget*>{cmdEsporta, cmdGuida, cmdEsci})
    w->installEventFilter(this);
  // Moving over the background empties the status line.
  for (QWidget* w : std::initializer_list<QWidget*>{this, panContainer, shpSfondo, shpInfo, grdRecords->viewport()}) {
    // Tracking makes MouseMove arrive with no button pressed, so the status line clears as soon as
    // the pointer reaches the background.
    w->setMouseTracking(true);
    w->installEventFilter(this);
    hints_[w] = QString();
  }

  connect(cmdEsporta, &ClickLabel::clicked, this, Safe([this] { cmdEsportaClick(); }));
  connect(cmdGuida, &ClickLabel::clicked, this, Safe([this] { cmdGuidaClick(); }));
  connect(cmdEsci, &ClickLabel::clicked, this, Safe([this] { close(); }));
}

int ExportDialog::gridColumn(const QString& name) const {
  // Declared columns are matched by name in order and numbered from 1.
  if (name == QLatin1String("colNum")) return 0;
  for (int c = 0; c < static_cast<int>(spec_.columns.size()); ++c)
    if (name == QLatin1String(spec_.columns[c].name)) return c + 1;
  return -1;
}

QString ExportDialog::outputPath() const { return ProgramPath(QString::fromLatin1(spec_.fileName)); }

bool ExportDialog::lists(const Record&) const { return true; }

std::optional<QString> ExportDialog::archivePath() const {
  const QString name = QString::fromLatin1(spec_.archive);
  // A name that is not a bare file name opens nothing and reports the failure.
  return IsBareFileName(name) ? ProgramPath(name) : QString();
}

// Literal pieces are appended as they are; field pieces are decoded by the record straight into
// out.
void ExportDialog::appendCellText(int column, const Record& record, QString& out) const {
  for (const auto& piece : contents_[static_cast<std::size_t>(column)]) {
    if (piece.field < 0)
      out += piece.text;
    else
      record.appendText(piece.field, out);
  }
}

QSize ExportDialog::minimumSizeHint() const {
  // 862 by 351: the grid may give up its extra 209 pixels of height.
  return QSize(kExportSize.width(), kExportSize.height() - (kGridHeight - kLeastGridHeight));
}

void ExportDialog::resizeEvent(QResizeEvent* event) {
  Dialog::resizeEvent(event);
  layOutHeight();
}

void ExportDialog::layOutHeight() {
  // A 460-pixel-high dialog lacks 100, so the container becomes 433 high and the grid 309; the
  // shortfall never exceeds 209.
  const int lacking = std::clamp(kExportSize.height() - height(), 0, kGridHeight - kLeastGridHeight);
  panContainer_->resize(panContainer_->width(), 533 - lacking);
  grdRecords->resize(grdRecords->width(), kGridHeight - lacking);
  // bottom() is y + height - 1, so at full height, 80 + 409 - 1 + 5 puts the band back at its
  // built y of 493.
  shpInfo_->move(shpInfo_->x(), grdRecords->geometry().bottom() + 5);
  panInfo->setGeometry(shpInfo_->geometry().adjusted(4, 0, -4, 0));
}

void ExportDialog::showEvent(QShowEvent* event) {
  Dialog::showEvent(event);
  // Only the first show fills the grid; later shows keep the rows and edits already there.
  if (!filled_) {
    filled_ = true;
    Guarded([this] { fillGrid(); });
  }
}

void ExportDialog::fillGrid() {
  filled_ = true;
  const int columns = static_cast<int>(spec_.columns.size());
  grid_->startFill();
  try {
    const std::optional<QString> path = archivePath();
    // No path yields an empty grid that still counts as complete and can be exported.
    if (!path) {
      grid_->finishFill();
      complete_ = true;
      return;
    }
    ArchiveFile file(ArchiveFile::FullPath{*path}, spec_.layout->recordSize());
    ArchiveScan scan(file, *spec_.layout);
    // Row counts and indexes are int, so a larger archive cannot be shown.
    if (scan.count() > std::numeric_limits<int>::max()) throw ArchiveError("archive too large for the grid");
    grid_->reserve(scan.count());
    while (const Record* record = scan.next()) {
      // An unlisted record adds neither a row nor any cells.
      if (!lists(*record)) continue;
      for (int c = 0; c < columns; ++c) {
        // openCell is the model's text itself: the content is appended in place, and closeCell
        // records where it ends.
        appendCellText(c, *record, grid_->openCell());
        grid_->closeCell();
      }
      grid_->finishRow();
    }
    file.close();
  } catch (const std::exception&) {
    // Keep what was read, but never pass it off as the archive.
    grid_->dropOpenRow();
    grid_->finishFill();
    // An incomplete grid is refused by cmdEsportaClick.
    complete_ = false;
    ShowError(msg::kArchiveFailure);
    return;
  }
  grid_->finishFill();
  complete_ = true;
  // Runs only after a complete fill, so a subclass's sort sees the whole archive.
  afterFill();
}

bool ExportDialog::writeFile() const { return format_.write(outputPath(), GridCells(*grid_)); }

void ExportDialog::cmdEsportaClick() {
  // A grid left incomplete by a failed fill shows the archive failure instead of exporting part of
  // the archive.
  if (!complete_) {
    ShowError(msg::kArchiveFailure);
    return;
  }
  // A cell still being typed into counts as typed: its editor, a child of the
  // viewport, hands its text to the grid first.
  for (QWidget* editor : grdRecords->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    QMetaObject::invokeMethod(grdRecords, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
  if (!AskYesNo(exportmsg::kAsk)) return;
  if (!writeFile()) {
    ShowMessage(msg::kExportFailure);
    return;
  }
  // The file is opened only if the user agrees after a successful write.
  if (AskYesNo(exportmsg::kDone)) TMisc::OpenFile(outputPath());
}

void ExportDialog::cmdGuidaClick() {
  QStringList paragraphs;
  for (const char* p : spec_.helpParagraphs) paragraphs << QString::fromUtf8(p);
  ShowHelp(this, QString::fromUtf8(spec_.helpTopic), JoinHelpParagraphs(paragraphs));
}

bool ExportDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter and MouseMove both update the status line: commands show their hint, and background
  // widgets map to an empty text that clears it.
  if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) && hints_.contains(watched))
    hint(hints_.value(watched));
  return Dialog::eventFilter(watched, event);
}

void ExportDialog::hint(const QString& text) {
  // Moves arrive often, so the label is changed only when the text differs.
  if (panInfo->text() != text) panInfo->setText(text);
}

}  // namespace domarel
