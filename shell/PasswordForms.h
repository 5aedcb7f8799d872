/*
 * Declares the two top-level password windows. Each keeps its entries, buttons, highlight frames
 * and a hidden memory label as public members that other code can reach, and a private updateOk
 * that enables OK from the trimmed entries. showEvent and closeEvent carry the hand-offs between
 * windows: closing the login ends the program, and closing the change form returns to the login.
 * The passwordmsg texts are the messages both forms show.
 */
#pragma once
// The login form, the application's first window, and the change-password form.

#include "ui/Widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace domarel {

class TfrmPassword : public QWidget {
  Q_OBJECT
 public:
  TfrmPassword();

  QLineEdit* txtPassword;
  QPushButton* cmdOK;
  QPushButton* cmdEsci;
  QPushButton* btnCambiaPassword;
  HighlightFrame* effPassword;
  QLabel* lblMemory;

  void cmdOKClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void updateOk();
};

class TfrmCambiaPassword : public QWidget {
  Q_OBJECT
 public:
  TfrmCambiaPassword();

  QLineEdit* txtPasswordOld;
  QLineEdit* txtPasswordNew;
  QLineEdit* txtConferma;
  HighlightFrame* effPasswordOld;
  HighlightFrame* effPasswordNew;
  HighlightFrame* effConferma;
  QPushButton* cmdOK;
  QPushButton* cmdEsci;
  QLabel* lblMemory;

  void cmdOKClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void updateOk();
};

// Message texts of the two forms.
namespace passwordmsg {
inline const QString kWrong = QStringLiteral("Attenzione: password errata.");
// Shown when building the PasswordStore or verifying the entry throws during login.
inline const QString kReadError = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
inline const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
inline const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non \u00e8 stata confermata correttamente. "
    "E' necessario reinserire entrambi i valori.");
inline const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
inline const QString kChangeError = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
// Shown when CheckNewPassword returns TooLong; the figure in the text is written out here and not
// taken from that check.
inline const QString kTooLong =
    QStringLiteral("Attenzione: la nuova password non pu\u00f2 superare i 255 caratteri.");
inline const QString kBadCharacters = QStringLiteral(
    "Attenzione: la nuova password contiene caratteri non ammessi. "
    "Usare lettere, cifre e i segni di punteggiatura comuni.");
}  // namespace passwordmsg

}  // namespace domarel
