#include "Widgets.h"

#include "Artwork.h"
#include "common/Cp1252.h"
#include "common/Platform.h"
#include "common/Text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QValidator>

#include <algorithm>

namespace domarel {

namespace {

// Runs every change of a TEdit's text through the edit's rules. The line
// edit consults it on every change, whatever made it, so no road of input
// can pass the rules, and the edit always knows the text a change replaced.
class TypingRules : public QValidator {
 public:
  explicit TypingRules(TEdit* edit) : QValidator(edit), edit_(edit) {}
  State validate(QString& input, int& pos) const override {
    input = edit_->admit(input, pos);
    return Acceptable;
  }

 private:
  TEdit* edit_;
};

qsizetype LeadingBlanks(const QString& text) {
  qsizetype n = 0;
  while (n < text.size() && text.at(n).unicode() <= 32) ++n;
  return n;
}

// Inserted text as the archive can hold it in a single line: CR and LF
// become blanks, a character Windows-1252 lacks becomes "?" (a pair of
// surrogates, one character, becomes one "?").
QString ArchiveLine(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'\r' || c == u'\n') {
      out += u' ';
    } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      out += u'?';
      ++i;
    } else if (CharToCp1252(c) < 0) {
      out += u'?';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

TEdit::TEdit(const QString& name, QWidget* parent) : QLineEdit(parent) {
  setObjectName(name);
  setValidator(new TypingRules(this));
}

void TEdit::setTextQuietly(const QString& text) {
  const QSignalBlocker block(this);
  byCode_ = true;
  setText(text);
  byCode_ = false;
  accepted_ = this->text();
  setCursorPosition(0);
}

void TEdit::propose(const QString& text) {
  setTextQuietly(text);
  selectAll();
  setFocus();
}

QString TEdit::admit(const QString& candidate, int& cursor) {
  if (byCode_ || candidate == accepted_) {
    accepted_ = candidate;
    return candidate;
  }
  const QString before = accepted_;
  // The change replaced the middle of the old text: the parts both texts
  // share at the start (up to the cursor) and at the end (after it) stay.
  const qsizetype at = std::clamp<qsizetype>(cursor, 0, candidate.size());
  const qsizetype common = std::min(before.size(), candidate.size());
  qsizetype prefix = 0;
  while (prefix < std::min(common, at) && before.at(prefix) == candidate.at(prefix)) ++prefix;
  qsizetype suffix = 0;
  while (suffix < std::min(common - prefix, candidate.size() - at) &&
         before.at(before.size() - 1 - suffix) == candidate.at(candidate.size() - 1 - suffix))
    ++suffix;
  const QString left = candidate.left(prefix);
  const QString right = candidate.right(suffix);
  QString inserted = ArchiveLine(candidate.mid(prefix, candidate.size() - prefix - suffix));
  if (refused_) inserted.removeIf([this](QChar c) { return refused_(c); });
  if (shape_ != Shape::AsTyped) {
    // Trimmed before it is cut: blanks at an end of the text never take room.
    if (left.isEmpty()) inserted.remove(0, LeadingBlanks(inserted));
    if (right.isEmpty()) {
      qsizetype end = inserted.size();
      while (end > 0 && inserted.at(end - 1).unicode() <= 32) --end;
      inserted.truncate(end);
    }
  }
  if (limit_ > 0) {
    // A longer text written by code keeps its length; typing never adds to it.
    const qsizetype room = std::max<qsizetype>(limit_, before.size()) - left.size() - right.size();
    inserted.truncate(std::clamp<qsizetype>(room, 0, inserted.size()));
  }
  QString result = left + inserted + right;
  qsizetype newCursor = prefix + inserted.size();
  if (result == before) {
    cursor = static_cast<int>(newCursor);
    return before;
  }
  if (shape_ != Shape::AsTyped) {
    const qsizetype lead = LeadingBlanks(result);
    result = Trim(shape_ == Shape::TrimmedUpper ? UpperAscii(result) : result);
    newCursor = std::clamp<qsizetype>(newCursor - lead, 0, result.size());
  }
  accepted_ = result;
  cursor = static_cast<int>(newCursor);
  return result;
}

QBoxLayout* RowOf(QLayout* layout, QWidget* widget) {
  if (!layout) return nullptr;
  if (layout->indexOf(widget) >= 0) return qobject_cast<QBoxLayout*>(layout);
  for (int i = 0; i < layout->count(); ++i)
    if (QBoxLayout* row = RowOf(layout->itemAt(i)->layout(), widget)) return row;
  return nullptr;
}

bool SetControlText(QWidget* control, const QString& text) {
  if (auto* edit = qobject_cast<TEdit*>(control)) {
    edit->setTextQuietly(text);
    return true;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    const QSignalBlocker block(edit);
    edit->setText(text);
    edit->setCursorPosition(0);
    return true;
  }
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    const QSignalBlocker block(combo);
    if (combo->isEditable()) {
      combo->setCurrentIndex(-1);
      SetControlText(combo->lineEdit(), text);
    } else if (const int item = combo->findText(text, Qt::MatchExactly); item >= 0) {
      combo->setCurrentIndex(item);
    }
    return true;
  }
  if (auto* box = qobject_cast<QCheckBox*>(control)) {
    const QString value = Trim(text);
    const QSignalBlocker block(box);
    if (value == QStringLiteral("S\u00ec")) box->setChecked(true);
    else if (value == QLatin1String("No")) box->setChecked(false);
    return true;
  }
  if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return true;
  }
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    const QSignalBlocker block(memo);
    memo->setPlainText(text);
    return true;
  }
  if (auto* memo = qobject_cast<QTextEdit*>(control)) {
    const QSignalBlocker block(memo);
    memo->setPlainText(text);
    return true;
  }
  return false;
}

namespace {
void ShapeWhileTyping(QLineEdit* edit, TEdit::Shape shape) {
  if (auto* own = qobject_cast<TEdit*>(edit)) {
    own->setTypedShape(shape);
    return;
  }
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, shape] {
    const QString text = edit->text();
    const QString fixed = Trim(shape == TEdit::Shape::TrimmedUpper ? UpperAscii(text) : text);
    if (fixed == text) return;
    const int cursor = edit->cursorPosition();
    edit->setText(fixed);
    edit->setCursorPosition(std::min<int>(cursor, static_cast<int>(fixed.size())));
  });
}
}  // namespace

void TrimUpperWhileTyping(QLineEdit* edit) { ShapeWhileTyping(edit, TEdit::Shape::TrimmedUpper); }

void TrimWhileTyping(QLineEdit* edit) { ShapeWhileTyping(edit, TEdit::Shape::Trimmed); }

bool ChangesNothing(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // As QWidget takes them for focus moves: without Control or Alt.
      return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
      return true;
    default:
      return false;
  }
}

namespace {
class DigitFilter : public QObject {
 public:
  // enterToField: Enter is left to the field's own handler (the amount
  // fields' chains) rather than run as onEnter or swallowed.
  DigitFilter(QLineEdit* edit, std::function<void()> onEnter, QString extra = QString(), bool enterToField = false,
              std::function<void()> onTyped = {})
      : QObject(edit),
        edit_(edit),
        onEnter_(std::move(onEnter)),
        extra_(std::move(extra)),
        enterToField_(enterToField),
        onTyped_(std::move(onTyped)) {
    if (!onTyped_) return;
    // The field reports an edit also where the edit rules gave the text back
    // as it was (a digit typed into a full field): only a new text counts.
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (text == before_) return;
      before_ = text;
      Guarded(onTyped_);
    });
  }

 protected:
  bool passes(QChar c) const { return (c >= u'0' && c <= u'9') || extra_.contains(c); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::InputMethod || event->type() == QEvent::KeyPress || event->type() == QEvent::Drop)
      before_ = edit_->text();
    if (event->type() == QEvent::InputMethod) {
      const auto* im = static_cast<QInputMethodEvent*>(event);
      for (const QChar c : im->commitString())
        if (!passes(c)) return true;
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (ChangesNothing(*key)) return false;  // Tab moves the focus on before the field sees it
    for (const auto shortcut : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::SelectAll,
                                QKeySequence::Undo, QKeySequence::Redo})
      if (key->matches(shortcut)) return false;
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (enterToField_) return false;  // the field's own Enter handler moves on
        if (onEnter_) Guarded(onEnter_);
        return true;
      case Qt::Key_Backspace:
      case Qt::Key_Delete:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Escape:  // left to the window: a dialog's cancel
        return false;
      default:
        break;
    }
    const QString text = key->text();
    return !(text.size() == 1 && passes(text.at(0)));
  }

 private:
  QLineEdit* edit_;
  std::function<void()> onEnter_;
  QString extra_;
  bool enterToField_;
  std::function<void()> onTyped_;
  QString before_;  // the text as the key, input or drop being handled found it
};
}  // namespace

void DigitKeyFilter(QLineEdit* edit, std::function<void()> onEnter) {
  edit->installEventFilter(new DigitFilter(edit, std::move(onEnter)));
}

void AmountKeyFilter(QLineEdit* edit, const QString& extra, std::function<void()> onEnter,
                     std::function<void()> onTyped) {
  const bool enterToField = !onEnter;
  edit->installEventFilter(new DigitFilter(edit, std::move(onEnter), extra, enterToField, std::move(onTyped)));
  edit->setContextMenuPolicy(Qt::NoContextMenu);
}

HighlightFrame::HighlightFrame(QWidget* field, const QString& name, QColor colour)
    : QFrame(field->parentWidget()), field_(field), colour_(colour) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  field->installEventFilter(this);
  follow();
  hide();
}

void HighlightFrame::follow() {
  setGeometry(field_->geometry().adjusted(-3, -3, 3, 3));
  stackUnder(field_);
}

void HighlightFrame::paintEvent(QPaintEvent*) {
  // A 2-pixel border with rounded corners; inside it the field shows through.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour_, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}

bool HighlightFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_) {
    switch (event->type()) {
      case QEvent::FocusIn:
        follow();
        show();
        break;
      case QEvent::FocusOut:
        hide();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        follow();
        break;
      default:
        break;
    }
  }
  return QFrame::eventFilter(watched, event);
}

RoundedPanel::RoundedPanel(const QString& name, QWidget* parent, QColor border) : QFrame(parent), border_(border) {
  setObjectName(name);
  if (border_.isValid()) setContentsMargins(1, 1, 1, 1);  // what is inside stays clear of the border
}

void RoundedPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QRectF area(rect());
  if (border_.isValid()) {
    painter.setPen(QPen(border_, 1));
    area.adjust(0.5, 0.5, -0.5, -0.5);
  } else {
    painter.setPen(Qt::NoPen);
  }
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(area, 4, 4);
}

ClickLabel::ClickLabel(const QString& name, QWidget* parent) : QLabel(parent) {
  setObjectName(name);
  setCursor(Qt::PointingHandCursor);
}

ClickLabel::ClickLabel(const QString& name, const QString& text, QWidget* parent) : ClickLabel(name, parent) {
  setText(text);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT pressed();
  QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Q_EMIT released();
    if (rect().contains(event->position().toPoint())) Q_EMIT clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

LinkLabel::LinkLabel(const QString& name, const QString& text, QWidget* parent) : ClickLabel(name, text, parent) {
  setTextFormat(Qt::PlainText);
  QFont f(QStringLiteral("Tahoma"), 14);
  f.setUnderline(true);
  setFont(f);
  setLinkColour(DarkBlue());
  connect(this, &ClickLabel::pressed, this, [this] { setLinkColour(Orange()); });
  connect(this, &ClickLabel::released, this, [this] { setLinkColour(DarkBlue()); });
}

void LinkLabel::setLinkColour(QColor colour) {
  colour_ = colour;
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

namespace {
class EnterFilter : public QObject {
 public:
  EnterFilter(QWidget* widget, std::function<void()> handler) : QObject(widget), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Guarded(handler_);
        return true;
      }
    }
    return false;
  }

 private:
  std::function<void()> handler_;
};
}  // namespace

void OnEnter(QWidget* widget, std::function<void()> handler) {
  widget->installEventFilter(new EnterFilter(widget, std::move(handler)));
}

namespace {
// Sees the keys that the focused control of its window passed on.
class EscapeClick : public QObject {
 public:
  EscapeClick(QWidget* window, QAbstractButton* button) : QObject(window), button_(button) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (button_ && button_->isVisible() && button_->isEnabled()) button_->click();
    return true;
  }

 private:
  QPointer<QAbstractButton> button_;
};
}  // namespace

void ClickOnEscape(QWidget* window, QAbstractButton* button) {
  window->installEventFilter(new EscapeClick(window, button));
}

namespace {
// The value of a scroll bar over a view of room pixels that shows the span
// from..to (content coordinates) whole, moving as little as it can, with up
// to margin pixels on either side where the view has room for them. A span
// near the top, with less than another margin above its own, brings the view
// back to the top, as the page began: the captions and headings above the
// first row show with it, never cut by the view's edge.
int ShowingSpan(int value, int room, int from, int to, int margin) {
  margin = std::clamp((room - (to - from + 1)) / 2, 0, margin);
  from -= margin;
  to += margin;
  if (from < margin && to < room) return 0;
  if (from < value) return from;
  if (to >= value + room) return to - room + 1;
  return value;
}

// Scrolls every scroll area around control until the control shows whole.
void ScrollIntoView(QWidget* control) {
  // The area's ensureWidgetVisible measures an edit by its text cursor and
  // leaves the rest of the edit cut by the view's edge: scroll to the whole
  // control, in each scroll area around it from the innermost out.
  constexpr int kMargin = 50;  // as Tab keeps
  for (QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(p);
    if (!area || !area->widget() || !area->widget()->isAncestorOf(control)) continue;
    const QRect at(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
    const QSize room = area->viewport()->size();
    // An area that never scrolls one way is not scrolled that way.
    if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
      QScrollBar* across = area->horizontalScrollBar();
      across->setValue(ShowingSpan(across->value(), room.width(), at.left(), at.right(), kMargin));
    }
    if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
      QScrollBar* down = area->verticalScrollBar();
      down->setValue(ShowingSpan(down->value(), room.height(), at.top(), at.bottom(), kMargin));
    }
  }
}

// The wheel passes over the control while it lacks the focus: ignored here,
// the event travels on to the page around it.
class WheelWhenFocused : public QObject {
 public:
  explicit WheelWhenFocused(QWidget* control) : QObject(control), control_(control) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Wheel || control_->hasFocus()) return false;
    event->ignore();
    return true;
  }

 private:
  QWidget* control_;
};

// Up, Down, Page Up and Page Down come to the scroll area only when the
// focused control inside it leaves them unused (a text field does): they
// would scroll the view and leave that control out of it. They are taken
// here and do nothing. The area itself, where it holds the focus, scrolls.
class ViewStaysOnKeys : public QObject {
 public:
  explicit ViewStaysOnKeys(QScrollArea* area) : QObject(area), area_(area) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown) return false;
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || focused == area_ || !area_->isAncestorOf(focused)) return false;
    event->accept();
    return true;
  }

 private:
  QScrollArea* area_;
};
}  // namespace

void FocusInView(QWidget* control) {
  control->setFocus();
  ScrollIntoView(control);
}

void KeysKeepFocusInView(QScrollArea* area) { area->installEventFilter(new ViewStaysOnKeys(area)); }

ContentScroll::ContentScroll(const QString& name, QWidget* content, QWidget* parent, int margin)
    : QScrollArea(parent), margin_(margin) {
  setObjectName(name);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(true);
  setWidget(content);
  KeysKeepFocusInView(this);
  // The page's own background shows through.
  viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  // The bar comes when the content is taller than the view, and goes again.
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { keepMargin(); });
  keepMargin();
}

bool ContentScroll::focusNextPrevChild(bool next) {
  // Tab shows the control it comes to as the Enter chains do.
  if (!QWidget::focusNextPrevChild(next)) return false;
  if (QWidget* focused = QApplication::focusWidget(); focused && widget() && widget()->isAncestorOf(focused))
    ScrollIntoView(focused);
  return true;
}

void ContentScroll::keepMargin() {
  const bool bar = verticalScrollBar()->maximum() > verticalScrollBar()->minimum();
  setViewportMargins(0, 0, bar ? 0 : margin_, 0);
}

QSize ContentScroll::minimumSizeHint() const {
  const int across = widget() ? widget()->minimumSizeHint().width() : 0;
  const int bar = std::max(verticalScrollBar()->sizeHint().width(), margin_);
  return QSize(across + bar + 2 * frameWidth(), QScrollArea::minimumSizeHint().height());
}

void WheelOnlyWhenFocused(QWidget* control) {
  control->setFocusPolicy(Qt::StrongFocus);
  control->installEventFilter(new WheelWhenFocused(control));
}

namespace {
// Before a key or a notch of the wheel steps the drop-down, or a key or a
// click opens its list, the list follows the text shown, quietly (the text
// stays as it is and no handler runs): the item the text shows becomes the
// list selection, and a text that is no item leaves none. The drop-down's own
// stepping then moves on from there, and its list opens on that item, or on
// no row at all. Alt+Up opens the list as Alt+Down does (the drop-down itself
// would step up on it), and closes it again. The list is made as wide as its
// longest item as it opens. After a choice, a step or a notch of the wheel
// the value is selected whole with the caret at its first character: it
// shows from its beginning, as a value loaded does, the next key typed
// replaces it, and Backspace or Delete empties it; this only while the
// drop-down holds the focus, so that one the focus has left shows nothing
// selected.
class ShownItemList : public QObject {
 public:
  explicit ShownItemList(QComboBox* combo) : QObject(combo), combo_(combo) {
    // The drop-down has written the item into its edit (setText: the caret at
    // the end, nothing selected) by the time it reports the choice or step.
    // It also reports a choice when its edit finishes with a text that is an
    // item other than the current one, as the focus leaves it: a selection
    // made then would stay drawn while another field is typed in.
    connect(combo, &QComboBox::activated, this, [this] {
      QLineEdit* edit = combo_->lineEdit();
      if (edit && combo_->hasFocus()) {
        const int length = static_cast<int>(edit->text().size());
        edit->setSelection(length, -length);
      }
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != combo_) return listKey(event);
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool upOrDown = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        const bool step = (upOrDown || key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) &&
                          modifiers == Qt::NoModifier;
        const bool open = (key->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
                          (upOrDown && modifiers == Qt::AltModifier);
        if (step || open) followShownText();
        if (open) fitListWidth();
        if (open && key->key() == Qt::Key_Up) {
          combo_->showPopup();
          return true;
        }
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        // A click on the arrow opens the list.
        followShownText();
        fitListWidth();
        break;
      case QEvent::Wheel:
        if (combo_->hasFocus()) followShownText();  // an unfocused drop-down lets the wheel pass
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // The keys of the open list, before the list's own handling: Alt+Up closes
  // it as Alt+Down does, and Return with no row current closes it, leaving
  // the text as it was.
  bool listKey(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool altUp = key->key() == Qt::Key_Up && (key->modifiers() & Qt::AltModifier);
    const bool returnOnNone = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                              !combo_->view()->currentIndex().isValid();
    if (!altUp && !returnOnNone) return false;
    combo_->hidePopup();
    return true;
  }

  void followShownText() {
    QLineEdit* edit = combo_->lineEdit();
    if (!edit) return;
    const QString shown = edit->text();
    const int item = combo_->findText(shown);
    if (item < 0) {
      // The list opens on no row, at its top, where Down starts.
      list()->setCurrentIndex(QModelIndex());
      list()->scrollToTop();
    }
    if (item == combo_->currentIndex()) return;
    const int cursor = edit->cursorPosition();
    {
      const QSignalBlocker blockCombo(combo_);
      const QSignalBlocker blockEdit(edit);
      combo_->setCurrentIndex(item);  // the item's text is the one shown; no item empties it
    }
    if (edit->text() != shown) {
      if (auto* own = qobject_cast<TEdit*>(edit))
        own->setTextQuietly(shown);
      else
        edit->setText(shown);
    }
    edit->setCursorPosition(cursor);
  }

  // The open list is at least as wide as its longest item, its frame and its
  // scroll bar: the drop-down itself keeps its size.
  void fitListWidth() {
    QAbstractItemView* view = list();
    const int items = view->sizeHintForColumn(0);
    if (items <= 0) return;
    const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    view->setMinimumWidth(items + 2 * view->frameWidth() + bar);
  }

  // The drop-down's list, made on first use (a card opens without one for
  // each of its drop-downs); watched from then on, after the list's own
  // filter, so that this one sees its keys first.
  QAbstractItemView* list() {
    QAbstractItemView* view = combo_->view();
    if (!watching_) {
      view->installEventFilter(this);
      watching_ = true;
    }
    return view;
  }

  QComboBox* combo_;
  bool watching_ = false;
};
}  // namespace

void ListFromShownItem(QComboBox* combo) { combo->installEventFilter(new ShownItemList(combo)); }

namespace {
// Enter presses the focused button, and the focused button shows a frame:
// the style draws its own focus sign only after a Tab, not when a handler
// moved the focus there.
class ButtonKeys : public QObject {
 public:
  explicit ButtonKeys(QPushButton* button) : QObject(button), button_(button) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
      if (!key->isAutoRepeat() && button_->isEnabled()) button_->click();
      return true;
    }
    if (event->type() == QEvent::Paint && button_->hasFocus()) {
      static_cast<QObject*>(button_)->event(event);  // the button as the style draws it
      QPainter painter(button_);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(QPen(FocusMarkColour(), 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(QRectF(button_->rect()).adjusted(3, 3, -3, -3), 3, 3);
      return true;
    }
    return false;
  }

 private:
  QPushButton* button_;
};
}  // namespace

QColor FocusMarkColour() { return QColor(30, 144, 255); }

QPushButton* NamedButton(const QString& name, const QString& text, QWidget* parent,
                         const std::function<void(QPushButton&)>& style) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  b->installEventFilter(new ButtonKeys(b));
  if (style) style(*b);
  return b;
}

QLabel* PlainLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  return l;
}

ClickLabel* PageTile(const QString& name, const QString& kind, QWidget* parent) {
  auto* tile = new ClickLabel(name, parent);
  tile->setPixmap(SmallIcon(kind, 40));
  tile->setToolTip(kind == QLatin1String("help") ? QStringLiteral("Guida") : QStringLiteral("Esci"));
  tile->setCursor(Qt::PointingHandCursor);
  return tile;
}

QHBoxLayout* EntryHeading(QWidget* panel, const QPixmap& picture, const QString& title) {
  auto* heading = new QHBoxLayout;
  auto* imgLogo01 = new QLabel(panel);
  imgLogo01->setObjectName(QStringLiteral("imgLogo01"));
  imgLogo01->setPixmap(picture);
  auto* imgLogo02 = new QLabel(title, panel);
  imgLogo02->setObjectName(QStringLiteral("imgLogo02"));
  imgLogo02->setTextFormat(Qt::PlainText);
  QFont font(QStringLiteral("DejaVu Sans"), 20);
  font.setBold(true);
  imgLogo02->setFont(font);
  imgLogo02->setStyleSheet(QStringLiteral("color: #2f4f6f;"));
  heading->addWidget(imgLogo01);
  heading->addSpacing(12);
  heading->addWidget(imgLogo02, 1);
  return heading;
}

QColor StatusLineColour() { return QColor(0x6A, 0x5A, 0xCD); }

void StyleStatusLine(QLabel* panInfo) {
  panInfo->setStyleSheet(QString());  // the band's look replaces any other
  panInfo->setAutoFillBackground(true);
  QPalette pal = panInfo->palette();
  pal.setColor(QPalette::Window, StatusLineColour());
  pal.setColor(QPalette::WindowText, Qt::white);
  panInfo->setPalette(pal);
  panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));
  panInfo->setContentsMargins(8, 2, 8, 2);
  panInfo->setMinimumHeight(panInfo->fontMetrics().height() + 4);
}

void PaintFadeToWhite(QWidget* widget, const QColor& top) {
  QPainter p(widget);
  QLinearGradient gradient(0, 0, 0, widget->height());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, Qt::white);
  p.fillRect(widget->rect(), gradient);
}

void FadeToWhiteBackground(QWidget* page, const QColor& top) {
  page->setAutoFillBackground(true);
  QPalette pal = page->palette();
  QLinearGradient gradient(0, 0, 0, 800);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, Qt::white);
  pal.setBrush(QPalette::Window, gradient);
  page->setPalette(pal);
}

QVBoxLayout* CentredColumn(QWidget* page, int maxWidth) {
  auto* outer = new QHBoxLayout(page);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* container = new QWidget(page);
  container->setObjectName(QStringLiteral("panContainer"));
  container->setMaximumWidth(maxWidth);
  outer->addStretch(1);
  outer->addWidget(container, 100);
  outer->addStretch(1);
  auto* column = new QVBoxLayout(container);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  return column;
}

}  // namespace domarel
