#pragma once
// The result list of the pickers: one line per listed record, drawn from the
// listed lines as the view scrolls to them, so a list of tens of thousands of
// records shows at once. Rows are selected as in a plain list box.

#include "common/ListSearch.h"

#include <QAbstractListModel>
#include <QListView>

namespace domarel {

class ListedLinesModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;
  void setListed(ListedLines listed);
  const ListedLines& listed() const { return listed_; }
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  ListedLines listed_;
};

class RecordList : public QListView {
  Q_OBJECT
 public:
  explicit RecordList(QWidget* parent);
  // Replaces the lines; nothing is current afterwards.
  void setListed(ListedLines listed);
  const ListedLines& listed() const { return model_->listed(); }

  int count() const { return model_->rowCount(); }
  // The current row, -1 when there is none.
  int currentRow() const;
  // Makes the row current and selects it alone; -1 leaves no row current.
  void setCurrentRow(int row);

 private:
  ListedLinesModel* model_;
};

}  // namespace domarel
