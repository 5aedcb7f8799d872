#include "FillInInputs.h"

#include "common/Clock.h"
#include "RecordCard.h"
#include "Widgets.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace domarel {
namespace {

// Clears the list selection of a drop-down when it or its edit takes the focus.
class ListSelectionClearer : public QObject {
 public:
  explicit ListSelectionClearer(QComboBox* combo) : QObject(combo), combo_(combo) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) ClearListSelection(combo_);
    return false;
  }

 private:
  QComboBox* combo_;
};

// Hands Enter in a drop-down to its edit as an event of its own, so that the
// edit's Enter handler runs: the drop-down holds the focus and would pass the
// key to the edit past the edit's event filters. A key the edit leaves
// unhandled ends at the drop-down.
class EnterToEdit : public QObject {
 public:
  explicit EnterToEdit(QComboBox* combo) : QObject(combo), combo_(combo) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (forwarding_) return true;  // back from the edit unhandled
    forwarding_ = true;
    QCoreApplication::sendEvent(combo_->lineEdit(), event);
    forwarding_ = false;
    return true;
  }

 private:
  QComboBox* combo_;
  bool forwarding_ = false;
};

}  // namespace

void AddFillInTitle(QWidget* container, QVBoxLayout* column, const QString& title, int pointSize,
                    const QString& colour) {
  auto* shpTitolo = new QFrame(container);
  shpTitolo->setObjectName(QStringLiteral("shpTitolo"));
  shpTitolo->setStyleSheet(QStringLiteral("QFrame#shpTitolo { background: #191970; }"));
  auto* titleLayout = new QHBoxLayout(shpTitolo);
  titleLayout->setContentsMargins(8, 4, 8, 4);
  auto* lblTitolo = new QLabel(title, shpTitolo);
  lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
  lblTitolo->setTextFormat(Qt::PlainText);
  lblTitolo->setAlignment(Qt::AlignCenter);
  lblTitolo->setWordWrap(true);
  QFont tf(QStringLiteral("Verdana"), pointSize);
  tf.setBold(true);
  lblTitolo->setFont(tf);
  lblTitolo->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
  titleLayout->addWidget(lblTitolo);
  column->addWidget(shpTitolo);
}

QScrollArea* AddFillInScroll(QWidget* container, QVBoxLayout* column) {
  auto* scroll = new QScrollArea(container);
  scroll->setObjectName(QStringLiteral("scrPagina01"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // No Tab stop of its own: it would show nothing and turn Up and Down into
  // scrolling. The wheel and the scroll bar still scroll it.
  scroll->setFocusPolicy(Qt::NoFocus);
  KeysKeepFocusInView(scroll);
  column->addWidget(scroll, 1);
  return scroll;
}

QString TodayText() { return Today().toString(QStringLiteral("dd/MM/yyyy")); }

QLineEdit* FillInLine(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  return nullptr;
}

void ClearListSelection(QComboBox* combo) {
  if (combo->currentIndex() == -1) return;
  const QString text = combo->currentText();
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(-1);
  if (auto* edit = qobject_cast<TEdit*>(combo->lineEdit()))
    edit->setTextQuietly(text);
  else
    combo->lineEdit()->setText(text);
}

QWidget* MakeFillInInput(const FillInInput& f, QWidget* parent) {
  auto* edit = new TEdit(f.dropDown ? f.name + QStringLiteral("Edit") : f.name);
  edit->setTypingLimit(f.limit);
  QFont font(QStringLiteral("Verdana"), 10);
  font.setBold(true);
  edit->setFont(font);
  edit->setAlignment(f.align);
  if (!f.sample.isEmpty()) edit->setMinimumWidth(QFontMetrics(font).horizontalAdvance(f.sample) + 16);
  QWidget* widget = edit;
  if (f.dropDown) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(f.name);
    combo->setEditable(true);
    combo->setLineEdit(edit);
    combo->setCompleter(nullptr);  // a typed text stays as typed
    combo->addItems(f.items);
    combo->setCurrentIndex(-1);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFont(font);
    if (f.items == ProvinceCodes())
      combo->setMinimumWidth(QFontMetrics(font).horizontalAdvance(QStringLiteral("WW")) + 40);
    auto* clearer = new ListSelectionClearer(combo);
    combo->installEventFilter(clearer);
    edit->installEventFilter(clearer);
    combo->installEventFilter(new EnterToEdit(combo));
    WheelOnlyWhenFocused(combo);
    ListFromShownItem(combo);
    widget = combo;
  } else {
    edit->setParent(parent);
  }
  if (f.upper) TrimUpperWhileTyping(edit);
  new HighlightFrame(widget, QStringLiteral("eff") + f.name.mid(3), QColor(0xFF, 0xD7, 0x00));
  return widget;
}

}  // namespace domarel
