#pragma once
// The form set: every screen is one form class with one global instance,
// named like the class without the leading T (TfrmAvvio / frmAvvio). Pages are
// full-screen windows shown and hidden through their global instance, one at
// a time; dialogs are created per use with the caller as owner, preset, shown
// modally and freed. Global instances are created on first use.

#include <QDialog>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace domarel {

// A full-screen page. Closing a page that is not a menu shows the main menu
// and hides the page, which keeps its state for the next visit: its controls,
// their texts, selections, scroll positions and focus. A hidden page gives
// back its native window and the screen-sized buffer it draws into; showing
// it makes them again.
class Page : public QWidget {
  Q_OBJECT
 public:
  Page(const QString& name, const QString& caption);

  // Hidden label carrying the token that callers and menus write.
  QLabel* lblMemory() const { return lblMemory_; }
  // The token as the receivers compare it: trimmed.
  QString token() const;

 protected:
  // Runs every time the page is shown.
  virtual void FormShow() {}
  // Runs when the page closes, before it is hidden; the default shows the
  // main menu.
  virtual void FormClose();

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Gives back the native window and its drawing buffer if still hidden.
  void releaseWindow();

  QLabel* lblMemory_;
};

// A dialog per use. It stands centred in the screen's available area as it
// is shown (PlaceCentred), unless it fills the screen.
class Dialog : public QDialog {
  Q_OBJECT
 public:
  Dialog(QWidget* owner, const QString& name, const QString& caption);
  QLabel* lblMemory() const { return lblMemory_; }
  QString token() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* lblMemory_;
};

// The global instance of a form, created on first use by the factory
// registered under its name; an unknown page name gets a page that only
// closes back to the main menu (a section still being built).
QWidget& GlobalForm(const QString& name);
// The global instance if it already exists.
QWidget* ExistingGlobalForm(const QString& name);
template <typename T>
T& Global(const QString& name) {
  auto* form = qobject_cast<T*>(&GlobalForm(name));
  Q_ASSERT(form);
  return *form;
}
using FormFactory = std::function<QWidget*()>;
void RegisterGlobalForm(const QString& name, FormFactory factory);
// Destroys every global instance (end of the run, tests).
void DestroyGlobalForms();

// Caption of a page that has not been built yet, by its global name.
void RegisterPageCaption(const QString& name, const QString& caption);

// Page hand-over: shows the target page and hides the form that asked.
void HandOver(QWidget* from, const QString& targetPage);
// Shows a global page maximised.
void ShowPage(QWidget& page);
// Gives a window the screen's available area (less its frame, as far as it can
// be known before the window is shown) and asks for it maximised, so that it
// fills the screen also where no window manager maximises it: the full-screen
// pages and dialogs, before they are shown.
void FillScreen(QWidget& window);

// Dialog use: a new dialog owned by the caller, preset, shown modally through
// the platform, freed when it returns. Returns the dialog's result code.
template <typename D, typename... Args>
int RunDialog(QWidget* owner, const std::function<void(D&)>& preset, Args&&... args) {
  std::unique_ptr<D> dialog(new D(owner, std::forward<Args>(args)...));
  if (preset) preset(*dialog);
  return ExecDialog(*dialog);
}
int ExecDialog(QDialog& dialog);

// Dialogs that a higher layer provides and this one opens by their form name,
// as the help window and the check dialogs of the shell: a factory makes a new
// instance per use, owned by the caller.
using DialogFactory = std::function<QDialog*(QWidget* owner)>;
void RegisterDialog(const QString& name, DialogFactory factory);
// Runs a new instance of the named dialog with the named controls written as
// code writes them (SetControlText), modally, and frees it; -1 when nothing is
// registered under the name.
int RunNamedDialog(const QString& name, QWidget* owner, const std::vector<std::pair<QString, QString>>& fields);

// Shows a fixed-size window (login, change password) centred.
void ShowCentred(QWidget& window);

// Places a window that does not fill the screen with its frame, title bar
// included, centred in the screen's available area (the room a panel leaves)
// and within it: a window taller or wider than the room is made smaller,
// down to the least size its layout (minimumSizeHint) accepts. Called as the
// window is shown, before the window system maps it, with the frame the
// window is expected to get; where the frame the window manager draws turns
// out to be another, the window is placed again once it is mapped. Without a
// window manager there is no frame and the window itself stands centred.
void PlaceCentred(QWidget& window);

// Fixes a window's outer size (its frame included, as far as the frame can be
// known before the window is shown) within the screen's available area and
// centres it there. Called before the window is shown, so that nothing places
// it from another size.
void FixCentred(QWidget& window, QSize outer);

// Ends the program: closes every window and leaves the event loop.
void Terminate();
// True once Terminate ran (tests; the event loop may not be running).
bool TerminationRequested();
void ResetTermination();

// Writes a value into a named control of a global page (edit, drop-down,
// check box, label, memo) as code does, through SetControlText: shown whole,
// without raising the page's handlers. False when the field does not exist.
bool SetPageField(const QString& page, const QString& field, const QString& text);

}  // namespace domarel
