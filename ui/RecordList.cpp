#include "RecordList.h"

#include <QItemSelectionModel>

namespace domarel {

void ListedLinesModel::setListed(ListedLines listed) {
  beginResetModel();
  listed_ = std::move(listed);
  endResetModel();
}

int ListedLinesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(listed_.size());
}

QVariant ListedLinesModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= listed_.size()) return {};
  return listed_.line(index.row());
}

RecordList::RecordList(QWidget* parent) : QListView(parent), model_(new ListedLinesModel(this)) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
}

void RecordList::setListed(ListedLines listed) { model_->setListed(std::move(listed)); }

int RecordList::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void RecordList::setCurrentRow(int row) {
  const QModelIndex index = model_->index(row, 0);
  selectionModel()->setCurrentIndex(index, index.isValid() ? QItemSelectionModel::ClearAndSelect
                                                           : QItemSelectionModel::Clear);
}

}  // namespace domarel
