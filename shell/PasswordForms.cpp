/*
 * Drives the login window and the change-password window, two top-level, fixed-size widgets
 * registered as global forms. The login verifies the normalized entry against PasswordStore and
 * hands over to the main menu on a match; its Cambia password button shows the change form and
 * hides the login. The change form checks the old password, the match of the two new entries and
 * CheckNewPassword before calling PasswordStore::Replace, and whenever it closes it clears and
 * reshows the login. Closing the login ends the program.
 */
#include "PasswordForms.h"

#include "AccessPassword.h"
#include "ui/Forms.h"
#include "common/Platform.h"
#include "common/Text.h"
#include "ui/Widgets.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace domarel {
namespace {

// Both forms are top-level windows with a customized title bar and a fixed-size hint; each also
// pins its size to its size hint after layout.
constexpr Qt::WindowFlags kFixedWindow =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// A masked entry, in bold. The bold face is loaded with the first character:
// an empty entry draws no text, and the login window opens without waiting
// for a second font.
QLineEdit* PasswordEntry(const QString& name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setEchoMode(QLineEdit::Password);
  // Bold is switched on only once, at the first non-empty text. Because an entry that is already
  // bold returns early, clearing it later keeps the bold face.
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
    if (text.isEmpty() || edit->font().bold()) return;
    QFont f = edit->font();
    f.setBold(true);
    edit->setFont(f);
  });
  return edit;
}

// Hidden label whose text starts as its own name. Both forms clear it on show or on leaving the
// change form, so leftover text does not carry over.
QLabel* Memory(QWidget* parent) {
  auto* l = new QLabel(QStringLiteral("lblMemory"), parent);
  l->setObjectName(QStringLiteral("lblMemory"));
  l->hide();
  return l;
}

}  // namespace

TfrmPassword::TfrmPassword() : QWidget(nullptr, kFixedWindow) {
  setObjectName(QStringLiteral("frmPassword"));
  setWindowTitle(QStringLiteral(" Domarel 4.0 - Autenticazione"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(24, 20, 24, 20);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(14);
  auto* prompt = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
  prompt->setObjectName(QStringLiteral("lblPrompt"));
  txtPassword = PasswordEntry(QStringLiteral("txtPassword"), this);
  txtPassword->setMinimumWidth(260);
  cmdOK = NamedButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
  cmdEsci = NamedButton(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), this);
  btnCambiaPassword = NamedButton(QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia password"), this);
  lblMemory = Memory(this);
  grid->addWidget(prompt, 0, 0, 1, 3);
  grid->addWidget(txtPassword, 1, 0, 1, 3);
  grid->addWidget(btnCambiaPassword, 2, 0);
  grid->addWidget(cmdOK, 2, 1);
  grid->addWidget(cmdEsci, 2, 2);
  effPassword = new HighlightFrame(txtPassword, QStringLiteral("effPassword"));
  // OK stays disabled until updateOk sees a non-blank entry.
  cmdOK->setEnabled(false);

  connect(txtPassword, &QLineEdit::textChanged, this, [this] { updateOk(); });
  connect(cmdOK, &QPushButton::clicked, this, Safe([this] { cmdOKClick(); }));
  connect(cmdEsci, &QPushButton::clicked, this, Safe([this] { close(); }));
  ClickOnEscape(this, cmdEsci);
  // The change form is shown before the login hides. The login comes back from the change form's
  // closeEvent, not from here.
  connect(btnCambiaPassword, &QPushButton::clicked, this, Safe([this] {
            ShowCentred(GlobalForm(QStringLiteral("frmCambiaPassword")));
            hide();
          }));
  // Enter submits only when the trimmed text is non-empty, the same test that enables OK, so a
  // blank or all-space entry does nothing.
  OnEnter(txtPassword, [this] {
    if (!Trim(txtPassword->text()).isEmpty()) cmdOKClick();
  });
  adjustSize();
  setFixedSize(sizeHint());
}

// Trimming means an entry of only spaces, such as "   ", keeps OK disabled.
void TfrmPassword::updateOk() { cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty()); }

// Building the store and verifying both run inside the try, so an exception from either shows
// kReadError and leaves the entry as typed. A wrong password clears the entry and puts focus back
// for another try. Only a match hands over to the main menu.
void TfrmPassword::cmdOKClick() {
  bool match = false;
  try {
    PasswordStore store;
    match = store.Verify(NormalizeAccessPassword(txtPassword->text()));
  } catch (const std::exception&) {
    ShowMessage(passwordmsg::kReadError);
    return;
  }
  if (!match) {
    ShowMessage(passwordmsg::kWrong);
    txtPassword->clear();
    txtPassword->setFocus();
    return;
  }
  HandOver(this, QStringLiteral("frmAvvio"));
}

// The window is re-centred and the entry refocused every time it is shown, including when the
// change form brings it back.
void TfrmPassword::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  PlaceCentred(*this);
  txtPassword->setFocus();
}

// Any close ends the program: the Esci button, Escape through ClickOnEscape, and the title bar all
// arrive here.
void TfrmPassword::closeEvent(QCloseEvent* event) {
  event->accept();
  Terminate();
}

TfrmCambiaPassword::TfrmCambiaPassword() : QWidget(nullptr, kFixedWindow) {
  setObjectName(QStringLiteral("frmCambiaPassword"));
  setWindowTitle(QStringLiteral(" Cambia password"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(24, 20, 24, 20);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(14);
  txtPasswordOld = PasswordEntry(QStringLiteral("txtPasswordOld"), this);
  txtPasswordNew = PasswordEntry(QStringLiteral("txtPasswordNew"), this);
  txtConferma = PasswordEntry(QStringLiteral("txtConferma"), this);
  const QString captions[] = {QStringLiteral("Vecchia password:"), QStringLiteral("Nuova password:"),
                              QStringLiteral("Conferma nuova password:")};
  QLineEdit* entries[] = {txtPasswordOld, txtPasswordNew, txtConferma};
  // Three rows, each with a caption in column 0 and its entry spanning columns 1 and 2; the
  // buttons go in row 3 under the entries.
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(new QLabel(captions[i], this), i, 0);
    grid->addWidget(entries[i], i, 1, 1, 2);
    entries[i]->setMinimumWidth(240);
  }
  cmdOK = NamedButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
  cmdEsci = NamedButton(QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), this);
  grid->addWidget(cmdOK, 3, 1);
  grid->addWidget(cmdEsci, 3, 2);
  lblMemory = Memory(this);
  effPasswordOld = new HighlightFrame(txtPasswordOld, QStringLiteral("effPasswordOld"));
  effPasswordNew = new HighlightFrame(txtPasswordNew, QStringLiteral("effPasswordNew"));
  effConferma = new HighlightFrame(txtConferma, QStringLiteral("effConferma"));
  cmdOK->setEnabled(false);

  for (QLineEdit* e : entries) connect(e, &QLineEdit::textChanged, this, [this] { updateOk(); });
  // Enter only moves focus in a cycle old → new → confirm → old; it never submits, and only OK
  // does.
  OnEnter(txtPasswordOld, [this] { FocusInView(txtPasswordNew); });
  OnEnter(txtPasswordNew, [this] { FocusInView(txtConferma); });
  OnEnter(txtConferma, [this] { FocusInView(txtPasswordOld); });
  connect(cmdOK, &QPushButton::clicked, this, Safe([this] { cmdOKClick(); }));
  connect(cmdEsci, &QPushButton::clicked, this, Safe([this] { close(); }));
  ClickOnEscape(this, cmdEsci);
  adjustSize();
  setFixedSize(sizeHint());
}

// All three entries must be non-blank after trimming before OK is enabled.
void TfrmCambiaPassword::updateOk() {
  cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty() &&
                    !Trim(txtConferma->text()).isEmpty());
}

// The checks run in a fixed order: the old password first, then the agreement of the two new
// entries, then CheckNewPassword on the normalized new entry, and only then Replace. Each failed
// check shows its own message and returns with the form still open. An exception anywhere shows
// kChangeError and also keeps the form open. On success the message is shown and close() returns
// to the login through closeEvent.
void TfrmCambiaPassword::cmdOKClick() {
  try {
    PasswordStore store;
    if (!store.Verify(NormalizeAccessPassword(txtPasswordOld->text()))) {
      ShowMessage(passwordmsg::kOldWrong);
      txtPasswordOld->clear();
      txtPasswordOld->setFocus();
      return;
    }
    // The agreement test compares trimmed text, so "abc " and "abc" count as confirmed. The value
    // stored, however, is NormalizeAccessPassword of the new entry as typed.
    if (Trim(txtPasswordNew->text()) != Trim(txtConferma->text())) {
      ShowMessage(passwordmsg::kNotConfirmed);
      txtPasswordNew->clear();
      txtConferma->clear();
      txtPasswordNew->setFocus();
      return;
    }
    const QString fresh = NormalizeAccessPassword(txtPasswordNew->text());
    // Every NewPasswordProblem value is handled. The two problems keep the typed entries and
    // refocus the new-password field.
    switch (CheckNewPassword(fresh)) {
      case NewPasswordProblem::TooLong:
        ShowWarning(passwordmsg::kTooLong);
        txtPasswordNew->setFocus();
        return;
      case NewPasswordProblem::OutsideCodePage:
        ShowWarning(passwordmsg::kBadCharacters);
        txtPasswordNew->setFocus();
        return;
      case NewPasswordProblem::None:
        break;
    }
    // Replace is inside the try, so a failed write shows kChangeError instead of kChanged.
    store.Replace(fresh);
  } catch (const std::exception&) {
    ShowMessage(passwordmsg::kChangeError);
    return;
  }
  ShowMessage(passwordmsg::kChanged);
  close();
}

// The entries are cleared on each show, so text typed on an earlier visit never reappears.
void TfrmCambiaPassword::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  for (QLineEdit* e : {txtPasswordOld, txtPasswordNew, txtConferma}) e->clear();
  lblMemory->clear();
  PlaceCentred(*this);
  txtPasswordOld->setFocus();
}

// Cancel, Escape and a successful change all pass through here. The login's entry and memory label
// are cleared and the login is shown centred with focus, which undoes the hide done by its Cambia
// password handler.
void TfrmCambiaPassword::closeEvent(QCloseEvent* event) {
  event->accept();
  auto& login = Global<TfrmPassword>(QStringLiteral("frmPassword"));
  login.txtPassword->clear();
  login.lblMemory->clear();
  ShowCentred(login);
  login.txtPassword->setFocus();
}

}  // namespace domarel
