/*
 * Line-edit helpers that shape what the user may type, plus small widgets for focus highlights and
 * clickable labels. TEdit compares each user edit with the text before it. It keeps only the
 * inserted characters that pass its refusal test and length limit, then rewrites the field with
 * signals blocked. The key helpers install event filters that are children of the widget they
 * watch, and these swallow or pass key presses before the widget sees them. HighlightFrame is a
 * sibling frame that follows its field's geometry and shows only while the field has focus.
 */
#include "Widgets.h"

#include "common/Platform.h"
#include "common/Text.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace domarel {

TEdit::TEdit(const QString& name, QWidget* parent) : QLineEdit(parent) {
  setObjectName(name);
  // Keeps the last two texts so that onEdited can compare a user edit with the text as it stood
  // before. Programmatic changes pass through here too, which keeps the pair current.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
    previous_ = current_;
    current_ = t;
  });
  connect(this, &QLineEdit::textEdited, this, [this](const QString& t) { onEdited(t); });
}

void TEdit::setTextQuietly(const QString& text) {
  // Both signals are blocked, so previous_ and current_ are set by hand. Making them equal means
  // the next edit is compared with this text.
  const QSignalBlocker block(this);
  setText(text);
  previous_ = current_ = text;
  setCursorPosition(0);
}

void TEdit::onEdited(const QString& text) {
  // What the edit inserted: the text between the parts it shares with the
  // text before the change.
  const QString& before = previous_;
  // prefix counts the equal leading characters. suffix then counts the equal trailing ones, but
  // stops at shorter minus prefix so the two never overlap in the shorter text. Example: before
  // "AB", pasting "CDEFG" at the end gives text "ABCDEFG", prefix 2, suffix 0 and inserted
  // "CDEFG".
  qsizetype prefix = 0;
  const qsizetype shorter = std::min(before.size(), text.size());
  while (prefix < shorter && before.at(prefix) == text.at(prefix)) ++prefix;
  qsizetype suffix = 0;
  while (suffix < shorter - prefix && before.at(before.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
    ++suffix;
  QString inserted = text.mid(prefix, text.size() - prefix - suffix);
  // A pure deletion inserts nothing and is left as the user made it.
  if (inserted.isEmpty()) return;
  if (refused_) inserted.removeIf([this](QChar c) { return refused_(c); });
  if (limit_ > 0) {
    // rest is prefix plus suffix, the untouched text. The room is the limit, or the old length
    // when that is larger, less rest. With limit 5, the paste above has room 3 and keeps "CDE",
    // giving "ABCDE" with the cursor at 5. At "ABCDE" any further character finds room 0.
    const qsizetype rest = text.size() - (text.size() - prefix - suffix);
    const qsizetype room = std::max<qsizetype>(0, std::max<qsizetype>(limit_, before.size()) - rest);
    if (inserted.size() > room) inserted.truncate(room);
  }
  const QString kept = text.left(prefix) + inserted + text.right(suffix);
  // When nothing was refused or cut, the user's text stands and current_ already holds it.
  if (kept == text) return;
  {
    const QSignalBlocker block(this);
    setText(kept);
  }
  previous_ = current_ = kept;
  // The cursor lands just after the kept insertion.
  setCursorPosition(static_cast<int>(prefix + inserted.size()));
}

void TrimUpperWhileTyping(QLineEdit* edit) {
  // Reads the text afresh: an earlier handler (the typing limit) may have cut it.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] {
    const QString text = edit->text();
    const QString fixed = Trim(UpperAscii(text));
    if (fixed == text) return;
    // The cursor stays where it was, clamped to the new length when trimming shortened the text.
    const int cursor = edit->cursorPosition();
    edit->setText(fixed);
    edit->setCursorPosition(std::min<int>(cursor, static_cast<int>(fixed.size())));
  });
}

namespace {
class DigitFilter : public QObject {
 public:
  DigitFilter(QLineEdit* edit, std::function<void()> onEnter, QString extra = QString(),
              std::function<void()> onAnyKey = {})
      : QObject(edit), onEnter_(std::move(onEnter)), extra_(std::move(extra)), onAnyKey_(std::move(onAnyKey)) {}

 protected:
  // Digits always pass; extra_ adds any further allowed characters.
  bool passes(QChar c) const { return (c >= u'0' && c <= u'9') || extra_.contains(c); }

  bool eventFilter(QObject*, QEvent* event) override {
    // Input-method text is refused whole if any committed character fails, so composed input
    // cannot bring in other characters.
    if (event->type() == QEvent::InputMethod) {
      const auto* im = static_cast<QInputMethodEvent*>(event);
      for (const QChar c : im->commitString())
        if (!passes(c)) return true;
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    // onAnyKey_ runs on every key press before the key is judged, even when the key is then
    // refused.
    if (onAnyKey_) Guarded(onAnyKey_);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // onAnyKey_ is set only through AmountKeyFilter, which always supplies one, so it marks
        // amount fields. An amount field without an Enter action lets the key through; every other
        // case consumes it.
        if (!onEnter_ && onAnyKey_) return false;  // the field's own Enter handler moves on
        if (onEnter_) Guarded(onEnter_);
        return true;
      case Qt::Key_Backspace:
      case Qt::Key_Delete:
      case Qt::Key_Left:
      case Qt::Key_Right:
        return false;
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        return !onAnyKey_;  // amount fields stay in the tab order
      default:
        break;
    }
    // Any other key passes only when it types exactly one allowed character. Keys with no text,
    // and combinations whose text is not an allowed character, are swallowed.
    const QString text = key->text();
    return !(text.size() == 1 && passes(text.at(0)));
  }

 private:
  std::function<void()> onEnter_;
  QString extra_;
  std::function<void()> onAnyKey_;
};
}  // namespace

void DigitKeyFilter(QLineEdit* edit, std::function<void()> onEnter) {
  // The filter is a child of the edit, so it is deleted with it.
  edit->installEventFilter(new DigitFilter(edit, std::move(onEnter)));
  edit->setContextMenuPolicy(Qt::NoContextMenu);  // no paste of other characters
}

void AmountKeyFilter(QLineEdit* edit, const QString& extra, std::function<void()> onEnter,
                     std::function<void()> onAnyKey) {
  // An empty handler still marks the filter as an amount field, which changes how Enter and Tab
  // are treated.
  if (!onAnyKey) onAnyKey = [] {};
  edit->installEventFilter(new DigitFilter(edit, std::move(onEnter), extra, std::move(onAnyKey)));
  edit->setContextMenuPolicy(Qt::NoContextMenu);
}

HighlightFrame::HighlightFrame(QWidget* field, const QString& name, QColor colour)
    : QFrame(field->parentWidget()), field_(field) {
  setObjectName(name);
  // Clicks fall through the border to whatever lies under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setStyleSheet(QStringLiteral("QFrame#%1 { border: 2px solid %2; border-radius: 3px; background: transparent; }")
                    .arg(name, colour.name()));
  field->installEventFilter(this);
  follow();
  hide();
}

void HighlightFrame::follow() {
  // The frame extends three pixels beyond the field on every side and sits behind it, so the 2px
  // border shows around the field.
  setGeometry(field_->geometry().adjusted(-3, -3, 3, 3));
  stackUnder(field_);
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
  // Events are only observed here and are passed on as the base class would.
  return QFrame::eventFilter(watched, event);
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
    // clicked needs the release to be inside the label, so dragging off cancels it; pressed and
    // released fire either way.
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
  // The link turns orange while the left button is held and dark blue again on release.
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
      // Return and Enter run the handler and are consumed; every other event reaches the widget.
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

}  // namespace domarel
