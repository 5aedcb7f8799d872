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

// The frame the window system puts around a top-level window, as far as it
// is known before the window is shown: the platform's own for the window
// where it knows it, or else the frame of the window it was opened from.
QMargins ExpectedFrame(QWidget& window) {
  window.winId();  // the native window, which knows the platform's frame where it can
  QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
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

}  // namespace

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
  QRect placed(QPoint(), outer);
  placed.moveCenter(area.center());
  window.move(placed.topLeft());  // a window's position is that of its frame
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
