/*
 * Holds the base classes of full-screen pages and dialogs and a process-wide registry of named
 * global forms. A form is built on first request, by its registered factory or else as a
 * placeholder page, and the same instance is returned afterwards. Pages and dialogs each carry a
 * hidden lblMemory label, and its trimmed text is their token. ShowPage and HandOver move between
 * pages, and closing a page only hides it and shows frmAvvio. Terminate sets a flag and then quits
 * the event loop.
 */
#include "Forms.h"

#include "Widgets.h"

#include "common/Platform.h"
#include "common/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <map>

namespace domarel {
namespace {

// The label starts with the text "lblMemory", so token() returns "lblMemory" until something
// writes the label.
QLabel* MakeMemory(QWidget* owner) {
  auto* label = new QLabel(QStringLiteral("lblMemory"), owner);
  label->setObjectName(QStringLiteral("lblMemory"));
  label->hide();
  return label;
}

// Instances are held as QPointer, so a form deleted elsewhere reads as null and GlobalForm builds
// it again.
struct Registry {
  QHash<QString, FormFactory> factories;
  QHash<QString, QString> captions;
  std::map<QString, QPointer<QWidget>> instances;
};

// A function-local static, built the first time any registry function runs.
Registry& registry() {
  static Registry r;
  return r;
}

// A section whose page is not built yet: it has its global name and caption
// and closes back to the main menu.
class PendingPage : public Page {
 public:
  // The label and the Esci button sit centred between two stretches.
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
  // Only a bare Esc closes the page; Esc with modifiers and every other key go to Page's handler.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    Page::keyPressEvent(event);
  }
};

}  // namespace

// With no parent, every page is its own top-level window.
Page::Page(const QString& name, const QString& caption) : QWidget(nullptr), lblMemory_(MakeMemory(this)) {
  setObjectName(name);
  setWindowTitle(caption);
  // Closing leaves the widget alive, which GlobalForm relies on to hand back the same instance.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

QString Page::token() const { return Trim(lblMemory_->text()); }

// Shows the start page frmAvvio, even when the page being closed is frmAvvio itself.
void Page::FormClose() { ShowPage(GlobalForm(QStringLiteral("frmAvvio"))); }

void Page::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows, such as those sent by the window system, skip FormShow. Only shows made by
  // the program run it.
  if (!event->spontaneous()) Guarded([&] { FormShow(); });
}

void Page::closeEvent(QCloseEvent* event) {
  Guarded([&] { FormClose(); });
  event->accept();  // a page is only hidden; its instance lives on
}

Dialog::Dialog(QWidget* owner, const QString& name, const QString& caption)
    : QDialog(owner), lblMemory_(MakeMemory(this)) {
  setObjectName(name);
  setWindowTitle(caption);
  // The hints ask for a fixed-size dialog whose title bar has no system buttons, on platforms that
  // honour them.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

QString Dialog::token() const { return Trim(lblMemory_->text()); }

// Registering a name again replaces its factory; the same goes for captions.
void RegisterGlobalForm(const QString& name, FormFactory factory) { registry().factories[name] = std::move(factory); }

void RegisterPageCaption(const QString& name, const QString& caption) { registry().captions[name] = caption; }

// Returns null when the form was never built or has since been deleted.
QWidget* ExistingGlobalForm(const QString& name) {
  auto& r = registry();
  const auto it = r.instances.find(name);
  return it == r.instances.end() ? nullptr : it->second.data();
}

// The factory must return a non-null widget, because it is used without a check. Its object name
// is always overwritten with the registry name.
QWidget& GlobalForm(const QString& name) {
  if (QWidget* existing = ExistingGlobalForm(name)) return *existing;
  auto& r = registry();
  QWidget* form = nullptr;
  if (const auto f = r.factories.find(name); f != r.factories.end()) {
    form = (*f)();
  } else {
    // A name with neither a factory nor a caption gets the default caption " Domarel 4.0".
    const QString caption = r.captions.value(name, QStringLiteral(" Domarel 4.0"));
    form = new PendingPage(name, caption);
  }
  form->setObjectName(name);
  r.instances[name] = form;
  return *form;
}

void DestroyGlobalForms() {
  auto& r = registry();
  // The map is taken out of the registry before any form is deleted, so nothing run during a
  // deletion can change the map being walked. Forms already deleted elsewhere give null, and
  // deleting null does nothing.
  auto instances = std::move(r.instances);
  r.instances.clear();
  for (auto& [name, form] : instances) delete form.data();
}

// Sets the geometry and then maximises, brings the page to the front and gives it the focus.
void ShowPage(QWidget& page) {
  // Fill the screen also where no window manager maximises windows.
  if (const QScreen* screen = page.screen()) page.setGeometry(screen->availableGeometry());
  page.showMaximized();
  page.raise();
  page.activateWindow();
}

void HandOver(QWidget* from, const QString& targetPage) {
  ShowPage(GlobalForm(targetPage));
  // The target is shown before the source is hidden, so at no point are both pages out of sight.
  if (from) from->hide();
}

// Shows, raises and activates the window; this function itself does no centring.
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

// The flag is set before quitting, so code that runs after the event loop ends can tell with
// TerminationRequested that the end was asked for. ResetTermination clears the flag.
void Terminate() {
  Terminated() = true;
  QCoreApplication::quit();
}

bool TerminationRequested() { return Terminated(); }
void ResetTermination() { Terminated() = false; }

int ExecDialog(QDialog& dialog) { return platform().execDialog(dialog); }

// Builds the page if needed and looks the field up by object name among all its descendants. A
// field that is not found reaches SetControlText as null, and its result is returned.
bool SetPageField(const QString& page, const QString& field, const QString& text) {
  QWidget* form = ExistingGlobalForm(page);
  if (!form) form = &GlobalForm(page);
  return SetControlText(form->findChild<QWidget*>(field), text);
}

}  // namespace domarel
