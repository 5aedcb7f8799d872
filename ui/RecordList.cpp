/*
 * Serves the listed lines to the pickers' view. The model returns each line as its display text
 * and one shared row size. The view works out that size from the longest line before handing the
 * lines over, so a list with uniform item sizes lays out at once. The current row is set through
 * the selection model.
 */
#include "RecordList.h"

#include <QItemSelectionModel>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace domarel {

void ListedLinesModel::setListed(ListedLines listed, QSize rowSize) {
  beginResetModel();
  listed_ = std::move(listed);
  rowSize_ = rowSize;
  endResetModel();
}

// A flat list: only the invalid root has rows.
int ListedLinesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(listed_.size());
}

QVariant ListedLinesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= listed_.size()) return {};
  if (role == Qt::DisplayRole) return listed_.line(index.row());
  // The view takes one row's size for all of them.
  if (role == Qt::SizeHintRole && rowSize_.isValid()) return rowSize_;
  return {};
}

RecordList::RecordList(QWidget* parent) : QListView(parent), model_(new ListedLinesModel(this)) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
}

// Takes the style's size for an item showing the text, widened to the least item width; a
// 180-pixel line with itemWidth_ 240 gives 240.
QSize RecordList::rowSizeFor(const QString& text) const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.features |= QStyleOptionViewItem::HasDisplay;
  option.text = text;
  const QSize hint = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
  return QSize(std::max(hint.width(), itemWidth_), hint.height());
}

void RecordList::setListed(ListedLines listed) {
  // The lines are in one font of a single width: the line of most
  // characters is the widest.
  const qsizetype longest = listed.longest();
  // With no lines, the longest index is negative and the row is sized for empty text.
  const QSize rowSize = rowSizeFor(longest < 0 ? QString() : listed.line(longest));
  model_->setListed(std::move(listed), rowSize);
}

int RecordList::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

// A row of -1, or past the end, gives an invalid index, which clears the selection and leaves
// nothing current.
void RecordList::setCurrentRow(int row) {
  const QModelIndex index = model_->index(row, 0);
  selectionModel()->setCurrentIndex(index, index.isValid() ? QItemSelectionModel::ClearAndSelect
                                                           : QItemSelectionModel::Clear);
}

}  // namespace domarel
