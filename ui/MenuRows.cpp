/*
 * Colours each menu row's link by filtering mouse events on its picture, its link and the
 * background widgets; rowOf_ maps either control to its row's link.
 */
#include "MenuRows.h"

#include <QEvent>
#include <QMouseEvent>

namespace domarel {

void MenuRows::addRow(ClickLabel* picture, LinkLabel* link, std::function<void()> onClick) {
  // The picture and the link share one link and one handler, so a click on either runs onClick.
  for (ClickLabel* control : {picture, static_cast<ClickLabel*>(link)}) {
    control->setMouseTracking(true);
    control->installEventFilter(this);
    rowOf_[control] = link;
    // Pressed orange, released navy, on the row's link wherever the mouse is.
    connect(control, &ClickLabel::pressed, link, [link] { link->setLinkColour(Orange()); });
    connect(control, &ClickLabel::released, link, [link] { link->setLinkColour(Navy()); });
    connect(control, &ClickLabel::clicked, this, Safe(onClick));
  }
}

void MenuRows::addBackground(QWidget* widget) {
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
  background_ << widget;
}

bool MenuRows::eventFilter(QObject* watched, QEvent* event) {
  if (LinkLabel* link = rowOf_.value(watched)) {
    if (event->type() == QEvent::MouseMove) {
      // While the left button is held, the link keeps the orange of the press.
      if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) link->setLinkColour(Crimson());
      return true;  // not on to the background under the row
    }
  } else if (event->type() == QEvent::MouseMove && background_.contains(watched)) {
    // Every link is reset, not just the last one hovered, since the filter does not track which
    // row was hovered.
    for (LinkLabel* l : rowOf_) l->setLinkColour(Navy());
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace domarel
