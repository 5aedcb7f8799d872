#pragma once
// What a user sees of a widget on a page that scrolls: where it stands in the
// viewport of the scroll area around it, read from the viewport itself.

#include "common/testing/Keys.h"

#include <QApplication>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace domarel::testing {

// The nearest scroll area that scrolls w; null when none does.
inline QScrollArea* ScrollAreaAround(const QWidget* w) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(w))
      return area;
  return nullptr;
}

// Empty when w shows whole in the viewport of the scroll area around it (or
// stands in none); otherwise how many of its rows show, e.g. "5 of 23 px".
inline QString CutByViewport(const QWidget* w) {
  const QScrollArea* area = ScrollAreaAround(w);
  if (!area) return {};
  const QWidget* view = area->viewport();
  const QRect at(w->mapTo(view, QPoint(0, 0)), w->size());
  if (view->rect().contains(at)) return {};
  return QStringLiteral("%1 of %2 px").arg(view->rect().intersected(at).height()).arg(at.height());
}

// Empty when the widget holding the focus shows whole; otherwise
// "name: 5 of 23 px".
inline QString FocusCut() {
  const QString shown = CutByViewport(QApplication::focusWidget());
  return shown.isEmpty() ? shown : FocusName() + QStringLiteral(": ") + shown;
}

// Presses Enter on the focused widget steps times: the steps after which the
// widget holding the focus did not show whole.
inline QStringList EnterStepsOutOfView(int steps) {
  QStringList cut;
  for (int i = 0; i < steps; ++i) {
    KeyToFocus(Qt::Key_Return);
    if (const QString shown = FocusCut(); !shown.isEmpty()) cut << shown;
  }
  return cut;
}

// A page as a window of 1024x600, laid out for that size.
inline void OnSmallScreen(QWidget& page) {
  page.setWindowState(Qt::WindowNoState);
  page.resize(1024, 600);
  QApplication::processEvents();
}

// Scrolls the page of the widget holding the focus to its end, as the wheel
// does, the focus staying where it is.
inline void ScrollFocusedPageToEnd() {
  if (QScrollArea* area = ScrollAreaAround(QApplication::focusWidget()))
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
}

// A fill-in page of inputs in an Enter ring, shown with the focus on the
// first of them, at 1024x600: where the input taking the focus did not show
// whole. Page Down, Down, Page Up and Up, which a text field leaves unused,
// are pressed in the first input; then it goes around the ring back to the
// first input; then, the page scrolled to its end each time, from the last
// input to the first, by Nuovo and by closing the page and showing it again
// at the same size.
template <class Page>
QStringList FocusOutOfViewOnSmallScreen(Page& page, int inputs) {
  OnSmallScreen(page);
  QStringList cut;
  for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Up})
    if (KeyToFocus(key); !FocusCut().isEmpty()) cut << QStringLiteral("key ") + FocusCut();
  cut << EnterStepsOutOfView(inputs);
  EnterStepsOutOfView(inputs - 1);
  ScrollFocusedPageToEnd();
  for (const QString& c : EnterStepsOutOfView(1)) cut << QStringLiteral("wrap ") + c;
  ScrollFocusedPageToEnd();
  page.command(QStringLiteral("Nuovo"))->click();
  if (const QString c = FocusCut(); !c.isEmpty()) cut << QStringLiteral("Nuovo ") + c;
  ScrollFocusedPageToEnd();
  page.close();
  page.show();
  QApplication::setActiveWindow(&page);
  if (const QString c = FocusCut(); !c.isEmpty()) cut << QStringLiteral("shown again ") + c;
  return cut;
}

}  // namespace domarel::testing
