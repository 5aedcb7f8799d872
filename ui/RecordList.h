#pragma once
// The result list of the pickers: one line per listed record, drawn from the
// listed lines as the view scrolls to them, so a list of tens of thousands of
// records shows at once. Rows are selected as in a plain list box.

#include "common/ListSearch.h"

#include <QAbstractListModel>
#include <QListView>
#include <QSize>

namespace domarel {

class ListedLinesModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;
  // The lines, each row of the given size.
  void setListed(ListedLines listed, QSize rowSize);
  const ListedLines& listed() const { return listed_; }
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  ListedLines listed_;
  QSize rowSize_;
};

// Every row has one size, so that a list of a million lines is laid out at
// once: as wide as the longest line, or as the list's item width where that
// is wider, so that each line shows whole and the list scrolls sideways to
// its end.
class RecordList : public QListView {
  Q_OBJECT
 public:
  explicit RecordList(QWidget* parent);
  // The least width of a row, whatever its lines (0: the longest line's).
  void setItemWidth(int width) { itemWidth_ = width; }
  int itemWidth() const { return itemWidth_; }
  // Replaces the lines; nothing is current afterwards.
  void setListed(ListedLines listed);
  const ListedLines& listed() const { return model_->listed(); }

  int count() const { return model_->rowCount(); }
  // The current row, -1 when there is none.
  int currentRow() const;
  // Makes the row current and selects it alone; -1 leaves no row current.
  void setCurrentRow(int row);

 private:
  // The size of a row showing text whole.
  QSize rowSizeFor(const QString& text) const;

  ListedLinesModel* model_;
  int itemWidth_ = 0;
};

}  // namespace domarel
