#include "Widgets.h"

#include "common/Platform.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace domarel {

HighlightFrame::HighlightFrame(QWidget* field, const QString& name, QColor colour)
    : QFrame(field->parentWidget()), field_(field) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setStyleSheet(QStringLiteral("QFrame#%1 { border: 2px solid %2; border-radius: 3px; background: transparent; }")
                    .arg(name, colour.name()));
  field->installEventFilter(this);
  follow();
  hide();
}

void HighlightFrame::follow() {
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

}  // namespace domarel
