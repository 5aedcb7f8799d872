#pragma once
// The rows of a document menu: a picture and a link per row. Pressing either
// control of a row turns its link orange and releasing it navy again; the
// mouse over a row turns its link crimson until it crosses the menu's
// background, which turns every link navy; a click runs the row's handler.

#include "Widgets.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

namespace domarel {

// The colours of a menu row's link.
struct MenuRowColours {
  static QColor Navy() { return QColor(0x00, 0x00, 0x80); }
  static QColor Crimson() { return QColor(0xDC, 0x14, 0x3C); }
  static QColor Orange() { return QColor(0xFF, 0xA5, 0x00); }
};

class MenuRows : public QObject, public MenuRowColours {
 public:
  explicit MenuRows(QObject* parent) : QObject(parent) {}
  // A row: its picture, its link and what a click on either does.
  void addRow(ClickLabel* picture, LinkLabel* link, std::function<void()> onClick);
  // A widget under the rows: the mouse over it turns every link navy.
  void addBackground(QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<QObject*, LinkLabel*> rowOf_;  // picture or link -> the row's link
  QList<QObject*> background_;
};

}  // namespace domarel
