#pragma once
// Keys as a keyboard delivers them: to the widget that holds the focus
// (QApplication::focusWidget()), never to a widget inside it.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace domarel::testing {

// Presses and releases key on the widget holding the focus; false when no
// widget holds it.
inline bool KeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* w = QApplication::focusWidget();
  if (!w) return false;
  QTest::keyClick(w, key, modifiers);
  return true;
}

// Tab, or Shift+Tab with back, as a keyboard delivers it: pressed on the
// widget holding the focus, released on the widget the focus went to.
inline void TabToFocus(bool back = false) {
  const Qt::Key key = back ? Qt::Key_Backtab : Qt::Key_Tab;
  const Qt::KeyboardModifiers modifiers = back ? Qt::ShiftModifier : Qt::NoModifier;
  if (QWidget* w = QApplication::focusWidget()) QTest::keyPress(w, key, modifiers);
  if (QWidget* w = QApplication::focusWidget()) QTest::keyRelease(w, key, modifiers);
}

// A key or a chord, named for a test's messages.
struct NamedKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};

// Keys that leave the text of a field as it was: they move the focus or the
// caret, open nothing in a plain edit, copy, or are refused.
inline constexpr NamedKey kKeysThatTypeNothing[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},          {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},        {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},        {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},            {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_PageUp, Qt::NoModifier, "Page Up"},   {Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
    {Qt::Key_F4, Qt::NoModifier, "F4"},            {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Up, Qt::AltModifier, "Alt+Up"},       {Qt::Key_C, Qt::ControlModifier, "Control+C"},
    {Qt::Key_X, Qt::NoModifier, "x (refused)"},
};

// The key as a keyboard delivers it to the widget holding the focus; Tab and
// Shift+Tab as TabToFocus does.
inline void NamedKeyToFocus(const NamedKey& k) {
  if (k.key == Qt::Key_Tab || k.key == Qt::Key_Backtab)
    TabToFocus(k.key == Qt::Key_Backtab);
  else
    KeyToFocus(k.key, k.modifiers);
}

// Types text on the widget holding the focus, a character at a time
// (accented characters included).
inline void TypeToFocus(const QString& text) {
  for (const QChar c : text)
    if (QWidget* w = QApplication::focusWidget())
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The name of the widget holding the focus; empty when none holds it.
inline QString FocusName() {
  const QWidget* w = QApplication::focusWidget();
  return w ? w->objectName() : QString();
}

// Presses Enter on the focused widget until the focus comes back to the
// widget it started from, at most limit times: the names of the widgets the
// focus went to, in order.
inline QStringList EnterWalk(int limit) {
  QStringList names;
  const QWidget* first = QApplication::focusWidget();
  for (int i = 0; first && i < limit; ++i) {
    KeyToFocus(Qt::Key_Return);
    names << FocusName();
    if (QApplication::focusWidget() == first) break;
  }
  return names;
}

// The walk a ring of inputs (a table of controls in Enter order) gives from
// its first input: every other input in order, then the first again.
template <typename Fields>
QStringList RingFromFirst(const Fields& fields) {
  QStringList names;
  for (std::size_t i = 1; i <= fields.size(); ++i) names << QString::fromLatin1(fields[i % fields.size()].control);
  return names;
}

}  // namespace domarel::testing
