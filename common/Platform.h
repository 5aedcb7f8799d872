#pragma once
// The one door between the program and the desktop: message boxes, the input
// box, file and print dialogs, the shell opener and the sound player. Forms
// never call the toolkit's dialogs directly, so tests answer every box from a
// script and nothing ever blocks.

#include <QString>
#include <QUrl>

#include <optional>

class QDialog;
class QPrinter;

namespace domarel {

enum class BoxKind {
  Warning,      // failed validation, wrong input; OK and Cancel, OK default
  Error,        // archive input and output; OK and Cancel, OK default
  Information,  // empty archive, confirmations, positive checks; OK and Cancel
  Plain,        // a plain message with OK
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Shows a box; the answer is not used.
  virtual void message(BoxKind kind, const QString& text) = 0;
  // Confirmation with Yes and No; true for Yes.
  virtual bool confirm(const QString& text) = 0;
  // Single-value input box; nothing when cancelled.
  virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& value) = 0;
  // Open-file dialog; nothing when cancelled. filter as "Immagini (*.jpg *.bmp)".
  virtual std::optional<QString> openFileName(const QString& title, const QString& filter) = 0;
  // Print dialog over printer (printer, copies, range); false when cancelled.
  virtual bool printDialog(QPrinter& printer) = 0;
  // Hands a file, folder, web address or e-mail link to the desktop.
  virtual bool openUrl(const QUrl& url) = 0;
  // Shows a dialog modally and returns its result code (QDialog::Accepted or
  // Rejected). Every dialog of the program is shown through here.
  virtual int execDialog(QDialog& dialog) = 0;
  // Plays a sound file once; stopSound ends it.
  virtual void playSound(const QString& path) = 0;
  virtual void stopSound() = 0;
};

// The platform in use; the toolkit's one unless a test put another in place.
Platform& platform();
// Puts a platform in place and returns the previous one (nullptr: none yet).
Platform* SetPlatform(Platform* platform);

// Shorthands for the five kinds of box.
inline void ShowWarning(const QString& text) { platform().message(BoxKind::Warning, text); }
inline void ShowError(const QString& text) { platform().message(BoxKind::Error, text); }
inline void ShowInformation(const QString& text) { platform().message(BoxKind::Information, text); }
inline void ShowMessage(const QString& text) { platform().message(BoxKind::Plain, text); }
inline bool AskYesNo(const QString& text) { return platform().confirm(text); }

// Runs a handler body; an exception that escapes it becomes an error box and
// the program goes on.
template <typename F>
void Guarded(F&& body);
void ReportUnexpected(const char* what);

template <typename F>
void Guarded(F&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    ReportUnexpected(e.what());
  } catch (...) {
    ReportUnexpected(nullptr);
  }
}

}  // namespace domarel
