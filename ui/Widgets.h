#pragma once
// Small widgets and behaviours shared by every form.

#include "common/Platform.h"

#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QComboBox;
class QKeyEvent;

namespace domarel {

// An edit whose maximum length limits typing only. Every change the user
// makes (keys, input methods, paste, drop, undo) passes the edit's own rules
// at the moment it happens: line breaks become blanks, characters that
// Windows-1252 lacks show as the "?" the archive will hold, refused
// characters are dropped, the text is trimmed (and put in capitals) where the
// field asks for it, and what was inserted is cut to the room the limit
// leaves. Text written by code (setTextQuietly) is shown whole and passes
// none of these rules, and the next key is measured against it.
class TEdit : public QLineEdit {
  Q_OBJECT
 public:
  // What every typed change leaves of the whole text.
  enum class Shape { AsTyped, Trimmed, TrimmedUpper };

  explicit TEdit(const QString& name, QWidget* parent = nullptr);
  void setTypingLimit(int limit) { limit_ = limit; }
  int typingLimit() const { return limit_; }
  // Characters the user may not type, paste or drop; text written by code
  // is not filtered.
  void setRefused(std::function<bool(QChar)> refused) { refused_ = std::move(refused); }
  void setTypedShape(Shape shape) { shape_ = shape; }
  Shape typedShape() const { return shape_; }
  // Writes text as code does: shown whole, no typing or Enter handlers run.
  void setTextQuietly(const QString& text);
  // Proposes a value: writes it as code does, selected, and gives the field
  // the focus, so that typing replaces it as it does in a field entered by
  // Tab. A proposal that fills the field would otherwise refuse every key.
  void propose(const QString& text);

  // The text a user's change leaves, given the text it would produce and the
  // cursor after it; moves the cursor to where it belongs in the result.
  QString admit(const QString& candidate, int& cursor);

 private:
  int limit_ = 0;  // 0: no limit
  std::function<bool(QChar)> refused_;
  Shape shape_ = Shape::AsTyped;
  QString accepted_;  // the text as it stands after the last change
  bool byCode_ = false;
};

// A push button carrying its form name; `style`, when given, then styles it.
// Enter and Return press it while it has the focus, as Space does, and never
// while another control has it (no dialog default). While it has the focus
// it shows a frame of FocusMarkColour inside its border, however the focus
// came to it.
QPushButton* NamedButton(const QString& name, const QString& text, QWidget* parent,
                         const std::function<void(QPushButton&)>& style = {});

QColor FocusMarkColour();

// A label of plain text carrying its form name, wrapping its words.
QLabel* PlainLabel(const QString& name, const QString& text, QWidget* parent);

// The status line of a form (panInfo): white Tahoma 12 text on the one
// slate-blue band every form shares, never squeezed below its text's height.
QColor StatusLineColour();
void StyleStatusLine(QLabel* panInfo);

// Paints a widget from its top colour down to white over its whole height
// (from a paintEvent).
void PaintFadeToWhite(QWidget* widget, const QColor& top);

// Fills a page's background with a colour at the top fading to white 800
// pixels down.
void FadeToWhiteBackground(QWidget* page, const QColor& top);

// The content of a page, at most maxWidth wide and centred as the window
// grows: the column laid on the container "panContainer" (its parent widget).
QVBoxLayout* CentredColumn(QWidget* page, int maxWidth);

// The one road by which code writes a value into a control of a form (an
// edit, a drop-down, a check box, a label, a memo): the text is shown whole,
// without the typing limit or filters, and none of the control's handlers
// run. A drop-down gets the text with no list item selected; a check box is
// ticked by "Sì", unticked by "No" and left as it is by anything else.
// False when there is no control or it holds no text.
bool SetControlText(QWidget* control, const QString& text);

// The box layout, at any depth below layout, that holds widget directly; null
// when it is not there.
QBoxLayout* RowOf(QLayout* layout, QWidget* widget);

// While the user types, the text is replaced by its trimmed, ASCII
// upper-cased form (codes, province codes).
void TrimUpperWhileTyping(QLineEdit* edit);
// While the user types, the text is replaced by its trimmed form.
void TrimWhileTyping(QLineEdit* edit);

// Digit-only typing: digits 0-9, Backspace, Delete, Left and Right pass,
// Enter runs onEnter, Escape goes on to the window (a dialog's cancel), every
// other key is swallowed. The clipboard and selection shortcuts pass too:
// what they insert meets the edit's own rules.
void DigitKeyFilter(QLineEdit* edit, std::function<void()> onEnter);

// True for the keys that change no field, which no field's key handling
// treats as typing: Tab and Shift+Tab, on which the focus moves, and a
// modifier (Shift, Control, Alt, AltGr, Meta) on its own, pressed or released
// on the way to a chord such as Shift+Tab.
bool ChangesNothing(const QKeyEvent& key);

// The key rule of amount fields: as DigitKeyFilter, with the extra characters
// passing too (the receipt cards: the comma and the minus sign) and Tab
// moving on. onTyped runs whenever a key (or an input method, or a drop)
// changes the field's text: a digit, the comma, Backspace, Delete, a paste or
// a cut; a key that leaves the text as it was (Enter, the arrows, Home, End,
// Escape, a copy, a swallowed letter, a digit into a full field) runs
// nothing. With no onEnter, Enter is left to the field's own Enter handler.
void AmountKeyFilter(QLineEdit* edit, const QString& extra, std::function<void()> onEnter,
                     std::function<void()> onTyped = {});

// A highlight frame: a coloured rectangle around a field, shown while the
// field has the focus and hidden otherwise. It paints its own border (no
// style sheet), so a card with many fields opens without the style-sheet
// machinery.
class HighlightFrame : public QFrame {
  Q_OBJECT
 public:
  HighlightFrame(QWidget* field, const QString& name, QColor colour = QColor(30, 144, 255));
  QColor colour() const { return colour_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();
  QWidget* field_;
  QColor colour_;
};

// A white panel with rounded corners, and an optional border, behind the
// controls it holds. It paints itself rather than through a style sheet: a
// style sheet on a container sends every control inside it through the
// style-sheet machinery, which makes a page with many fields slow to open.
class RoundedPanel : public QFrame {
  Q_OBJECT
 public:
  RoundedPanel(const QString& name, QWidget* parent, QColor border = QColor());

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor border_;
};

// A picture or text that acts as a button: clicked, and pressed/released for
// the link colours.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(const QString& name, QWidget* parent = nullptr);
  ClickLabel(const QString& name, const QString& text, QWidget* parent = nullptr);
  // Acts as a click of the mouse.
  void click() { Q_EMIT clicked(); }

 Q_SIGNALS:
  void clicked();
  void pressed();
  void released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A link text: dark blue and underlined, orange while pressed.
class LinkLabel : public ClickLabel {
  Q_OBJECT
 public:
  LinkLabel(const QString& name, const QString& text, QWidget* parent = nullptr);
  void setLinkColour(QColor colour);
  QColor linkColour() const { return colour_; }

  static QColor DarkBlue() { return QColor(0, 0, 139); }
  static QColor Orange() { return QColor(255, 165, 0); }

 private:
  QColor colour_;
};

// The help ("help") or exit ("exit") picture of a page, clickable, with its
// tooltip: the tiles of the menus and entry pages.
ClickLabel* PageTile(const QString& name, const QString& kind, QWidget* parent);

// The heading of an entry page: the section's picture (imgLogo01) and its
// name (imgLogo02) side by side.
QHBoxLayout* EntryHeading(QWidget* panel, const QPixmap& picture, const QString& title);

// Wraps a handler so that an exception inside it becomes an error box.
template <typename F>
auto Safe(F handler) {
  return [handler]() mutable { Guarded(handler); };
}

// Calls a handler when Enter or Return is pressed in a widget; the key is
// swallowed.
void OnEnter(QWidget* widget, std::function<void()> handler);

// Escape in a small window that is no dialog (the login, the password change)
// clicks its button, as Escape in a dialog acts as the dialog's cancel: from
// whichever control holds the focus, as long as that control leaves the key
// to the window.
void ClickOnEscape(QWidget* window, QAbstractButton* button);

// Moves the focus to control, as the Enter chains of the pages and cards do,
// and scrolls every scroll area around it until the control shows whole,
// with a margin about it where the view has room (a control that shows in
// the first view brings the view back to the top, captions and all):
// setFocus() alone leaves a control below the view where it was.
void FocusInView(QWidget* control);

// Up, Down, Page Up and Page Down that the focused control of a scroll area
// leaves unused (a text field) leave the view where it is, so that the
// control being typed in stays in view; the area scrolls on them only while
// it holds the focus itself.
void KeysKeepFocusInView(QScrollArea* area);

// The scroll area around the content of a page that may be taller than the
// room the page gets (a small screen, a panel and a title bar): it scrolls
// up and down only, draws no frame and no background of its own, so that
// the page's shows through, and takes no focus of its own. It stands over
// the page's right margin (margin pixels), which it keeps empty while all
// of its content shows and gives to its scroll bar when one is needed; it
// asks for the width of its content beside that bar, so that a bar that
// comes never cuts the content at the right. Where the room is enough the
// content stands as it would without it.
class ContentScroll : public QScrollArea {
  Q_OBJECT
 public:
  ContentScroll(const QString& name, QWidget* content, QWidget* parent, int margin = 0);
  QSize minimumSizeHint() const override;

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  void keepMargin();
  int margin_;
};

// A drop-down (or a spin box) that the wheel turns only while it holds the
// focus: over one without it the wheel scrolls the page around it, and the
// wheel never gives it the focus.
void WheelOnlyWhenFocused(QWidget* control);

// A drop-down edit's list follows the item its text shows, whether code
// wrote that text or the user typed it, even where no list item is selected:
// it steps (Up, Down, Page Up, Page Down, and the wheel where it turns it)
// from that item, and opens (a click on the arrow, F4, Alt+Down, Alt+Up) with
// that item current and in view, so that Return or Escape leaves the value
// as it was. A text that is no item (empty, "mi" for "MI", typed) steps from
// none, so that Down gives the first item, and opens the list with no row
// current: Return or Escape leave the text as it was, and Down in the list
// starts at its first row. Alt+Up only opens and closes the list, as Alt+Down
// does. The open list is as wide as its longest item, however narrow the
// drop-down. After a choice, a step or a notch of the wheel the value is
// selected whole with the caret before its first character: it shows from its
// beginning, as a value loaded does, the next key typed replaces it, and
// Backspace or Delete empties it.
void ListFromShownItem(QComboBox* combo);

}  // namespace domarel
