#include "Forms.h"

#include "Widgets.h"

#include "common/Platform.h"
#include "common/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <map>

namespace domarel {
namespace {

QLabel* MakeMemory(QWidget* owner) {
  auto* label = new QLabel(QStringLiteral("lblMemory"), owner);
  label->setObjectName(QStringLiteral("lblMemory"));
  label->hide();
  return label;
}

struct Registry {
  QHash<QString, FormFactory> factories;
  QHash<QString, DialogFactory> dialogs;
  QHash<QString, QString> captions;
  std::map<QString, QPointer<QWidget>> instances;
};

Registry& registry() {
  static Registry r;
  return r;
}

// A section whose page is not built yet: it has its global name and caption
// and closes back to the main menu.
class PendingPage : public Page {
 public:
  PendingPage(const QString& name, const QString& caption) : Page(name, caption) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->addStretch();
    auto* text = new QLabel(QStringLiteral("Questa sezione sar\u00e0 disponibile in una prossima versione."), this);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    // The way back to the main menu: the exit command, or Esc.
    auto* exit = NamedButton(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), this);
    exit->setToolTip(QStringLiteral("Esci dalla schermata di lavoro corrente."));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(exit, 0, Qt::AlignHCenter);
    layout->addStretch();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    Page::keyPressEvent(event);
  }
};

}  // namespace

Page::Page(const QString& name, const QString& caption) : QWidget(nullptr), lblMemory_(MakeMemory(this)) {
  setObjectName(name);
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose, false);
}

QString Page::token() const { return Trim(lblMemory_->text()); }

void Page::FormClose() { ShowPage(GlobalForm(QStringLiteral("frmAvvio"))); }

void Page::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) Guarded([&] { FormShow(); });
}

void Page::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Once the hide has run its course (focus moved on, the next page shown).
  if (!event->spontaneous()) QMetaObject::invokeMethod(this, &Page::releaseWindow, Qt::QueuedConnection);
}

void Page::releaseWindow() {
  if (isVisible() || !windowHandle()) return;
  // A dialog of the page still open (one that handed over to another page)
  // keeps the window it stands on until the page is hidden again.
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isWindow() && child->isVisible()) return;
  destroy();
}

void Page::closeEvent(QCloseEvent* event) {
  Guarded([&] { FormClose(); });
  event->accept();  // a page is only hidden; its instance lives on
}

Dialog::Dialog(QWidget* owner, const QString& name, const QString& caption)
    : QDialog(owner), lblMemory_(MakeMemory(this)) {
  setObjectName(name);
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

QString Dialog::token() const { return Trim(lblMemory_->text()); }

void Dialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);  // Qt's own placement, by a guess of the frame
  if (!event->spontaneous()) PlaceCentred(*this);
}

void RegisterGlobalForm(const QString& name, FormFactory factory) { registry().factories[name] = std::move(factory); }

void RegisterPageCaption(const QString& name, const QString& caption) { registry().captions[name] = caption; }

QWidget* ExistingGlobalForm(const QString& name) {
  auto& r = registry();
  const auto it = r.instances.find(name);
  return it == r.instances.end() ? nullptr : it->second.data();
}

QWidget& GlobalForm(const QString& name) {
  if (QWidget* existing = ExistingGlobalForm(name)) return *existing;
  auto& r = registry();
  QWidget* form = nullptr;
  if (const auto f = r.factories.find(name); f != r.factories.end()) {
    form = (*f)();
  } else {
    const QString caption = r.captions.value(name, QStringLiteral(" Domarel 4.0"));
    form = new PendingPage(name, caption);
  }
  form->setObjectName(name);
  r.instances[name] = form;
  return *form;
}

void DestroyGlobalForms() {
  auto& r = registry();
  auto instances = std::move(r.instances);
  r.instances.clear();
  for (auto& [name, form] : instances) delete form.data();
}

namespace {

// The frame a window manager drew around the last window placed by
// PlaceCentred once it was mapped: the best guess for the next window, whose
// own frame is known only once it is mapped in turn.
QMargins& FrameSeen() {
  static QMargins frame;
  return frame;
}

// The frame the window system puts around a top-level window, as far as it
// is known before the window is shown: the platform's own for the window
// where it knows it, or else the frame last seen around a window of the
// program, or else the frame of the window it was opened from.
QMargins ExpectedFrame(QWidget& window) {
  window.winId();  // the native window, which knows the platform's frame where it can
  QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) frame = FrameSeen();
  if (frame.isNull() && window.parentWidget()) {
    const QWidget* owner = window.parentWidget()->window();
    const QRect outer = owner->frameGeometry();
    const QRect inner = owner->geometry();
    if (owner->isVisible())
      frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  }
  return frame;
}

// Where a window of the given size stands with its frame centred in area:
// made smaller, down to least, where it does not fit; what still does not
// fit keeps the frame's top left corner, and so the title bar, in the area.
QRect CentredClient(const QRect& area, QSize size, QSize least, const QMargins& frame) {
  const QSize room = area.size().shrunkBy(frame);
  size = size.boundedTo(room).expandedTo(least);
  QRect outer(QPoint(), size.grownBy(frame));
  outer.moveCenter(area.center());
  outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())));
  outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())));
  return QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size);
}

// Gives a window the place and size of PlaceCentred for a frame.
void PlaceForFrame(QWidget& window, const QMargins& frame) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QSize least = (window.minimumSizeHint().isValid() ? window.minimumSizeHint() : window.minimumSize())
                          .boundedTo(window.size());
  const QRect client = CentredClient(screen->availableGeometry(), window.size(), least, frame);
  // A window of fixed size keeps a fixed size, the one that fits.
  if (client.size() != window.size() && window.minimumSize() == window.maximumSize())
    window.setFixedSize(client.size());
  window.setGeometry(client);
}

// Watches a window placed by PlaceCentred until the window manager has told
// the frame it drew: if that frame is not the one the window was placed for,
// the window is placed again for it, once.
class FrameWatch : public QObject {
 public:
  FrameWatch(QWidget& window, const QMargins& placedFor)
      : QObject(&window), window_(&window), placedFor_(placedFor), handle_(window.windowHandle()) {
    setObjectName(QStringLiteral("FrameWatch"));
    if (handle_) handle_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Expose:
      case QEvent::Move:
      case QEvent::Resize:
        settle();
        break;
      case QEvent::Hide:
        deleteLater();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void settle() {
    if (!handle_ || !window_ || !window_->isVisible()) return;
    const QMargins frame = handle_->frameMargins();
    if (frame.isNull()) return;  // no frame yet, or no window manager
    FrameSeen() = frame;
    handle_->removeEventFilter(this);
    deleteLater();
    if (frame != placedFor_ && !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
      Guarded([&] { PlaceForFrame(*window_, frame); });
  }

  QPointer<QWidget> window_;
  QMargins placedFor_;
  QPointer<QWindow> handle_;
};

}  // namespace

void PlaceCentred(QWidget& window) {
  if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QMargins frame = ExpectedFrame(window);
  PlaceForFrame(window, frame);
  const QObjectList children = window.children();
  for (QObject* child : children) delete dynamic_cast<FrameWatch*>(child);
  new FrameWatch(window, frame);
}

void FillScreen(QWidget& window) {
  if (const QScreen* screen = window.screen())
    window.setGeometry(screen->availableGeometry().marginsRemoved(ExpectedFrame(window)));
  window.setWindowState((window.windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
}

void ShowPage(QWidget& page) {
  FillScreen(page);
  page.show();
  page.raise();
  page.activateWindow();
}

void HandOver(QWidget* from, const QString& targetPage) {
  ShowPage(GlobalForm(targetPage));
  if (from) from->hide();
}

void FixCentred(QWidget& window, QSize outer) {
  const QScreen* screen = window.screen();
  const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), outer);
  outer = outer.boundedTo(area.size());
  window.setFixedSize(outer.shrunkBy(ExpectedFrame(window)));
  PlaceCentred(window);
}

void ShowCentred(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

namespace {
bool& Terminated() {
  static bool terminated = false;
  return terminated;
}
}  // namespace

void Terminate() {
  Terminated() = true;
  QCoreApplication::quit();
}

bool TerminationRequested() { return Terminated(); }
void ResetTermination() { Terminated() = false; }

int ExecDialog(QDialog& dialog) { return platform().execDialog(dialog); }

void RegisterDialog(const QString& name, DialogFactory factory) { registry().dialogs[name] = std::move(factory); }

int RunNamedDialog(const QString& name, QWidget* owner, const std::vector<std::pair<QString, QString>>& fields) {
  const auto factory = registry().dialogs.value(name);
  if (!factory) return -1;
  std::unique_ptr<QDialog> dialog(factory(owner));
  for (const auto& [field, text] : fields) SetControlText(dialog->findChild<QWidget*>(field), text);
  return ExecDialog(*dialog);
}

bool SetPageField(const QString& page, const QString& field, const QString& text) {
  QWidget* form = ExistingGlobalForm(page);
  if (!form) form = &GlobalForm(page);
  return SetControlText(form->findChild<QWidget*>(field), text);
}

}  // namespace domarel
