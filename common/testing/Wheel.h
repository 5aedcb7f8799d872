#pragma once
// The mouse wheel as the application delivers it: to the widget under the
// pointer, which passes on to its parents whatever it leaves unhandled.

#include <QApplication>
#include <QPoint>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace domarel::testing {

// Turns the wheel by notches (positive away from the user, which scrolls up)
// with the pointer at pos of window.
inline void WheelAt(QWidget* window, QPoint pos, int notches) {
  QWidget* target = window->childAt(pos);
  if (!target) target = window;
  QWheelEvent wheel(target->mapFrom(window, QPointF(pos)), window->mapToGlobal(QPointF(pos)), QPoint(),
                    QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  // A wheel event sent by code stays with its receiver: only one that comes
  // from the window system travels up to the parents.
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::instance()->notify(target, &wheel);
}

// The same, with the pointer over the middle of w.
inline void WheelOver(QWidget* w, int notches) {
  QWidget* window = w->window();
  WheelAt(window, w->mapTo(window, w->rect().center()), notches);
}

}  // namespace domarel::testing
