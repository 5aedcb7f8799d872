/*
 * Stands in for the platform in tests: construction installs this object through SetPlatform and
 * keeps the platform it replaced, which destruction puts back, so nested instances must end in the
 * reverse order of their making. Each question takes the front of its own answer queue. When that
 * queue is empty it counts one more unscripted question and gives No, cancelled or Rejected.
 * Everything shown or asked is appended to the public record fields.
 */
#include "ScriptedPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPrinter>

namespace domarel::testing {

ScriptedPlatform::ScriptedPlatform() : previous_(SetPlatform(this)) {}

ScriptedPlatform::~ScriptedPlatform() { SetPlatform(previous_); }

void ScriptedPlatform::message(BoxKind kind, const QString& text) { boxes.push_back({kind, text}); }

bool ScriptedPlatform::confirm(const QString& text) {
  confirmations << text;
  if (confirmAnswers.empty()) {
    ++unscripted;
    return false;
  }
  const bool answer = confirmAnswers.front();
  confirmAnswers.pop_front();
  return answer;
}

std::optional<QString> ScriptedPlatform::inputBox(const QString&, const QString& prompt, const QString&) {
  inputPrompts << prompt;
  if (inputAnswers.empty()) {
    ++unscripted;
    return std::nullopt;
  }
  // A queued nullopt scripts a cancelled box; it is not counted as unscripted, unlike an empty
  // queue.
  std::optional<QString> answer = std::move(inputAnswers.front());
  inputAnswers.pop_front();
  return answer;
}

std::optional<QString> ScriptedPlatform::openFileName(const QString&, const QString&) {
  if (fileAnswers.empty()) {
    ++unscripted;
    return std::nullopt;
  }
  std::optional<QString> answer = std::move(fileAnswers.front());
  fileAnswers.pop_front();
  return answer;
}

bool ScriptedPlatform::printDialog(QPrinter& printer) {
  if (printAnswers.empty()) {
    ++unscripted;
    return false;
  }
  auto answer = printAnswers.front();
  printAnswers.pop_front();
  // A queued nullopt cancels without counting as unscripted; a path turns the printer into a PDF
  // writer to that file.
  if (!answer) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(*answer);
  return true;
}

bool ScriptedPlatform::openUrl(const QUrl& url) {
  opened.push_back(url);
  return true;
}

int ScriptedPlatform::execDialog(QDialog& dialog) {
  dialogsShown << dialog.objectName();
  // The result stays Rejected unless the dialog accepts itself.
  dialog.setResult(QDialog::Rejected);
  // The dialog takes the keyboard while it is open, as a modal one does; the
  // window below gets it back after (the offscreen platform activates nothing
  // by itself).
  QPointer<QWidget> below = QApplication::activeWindow();
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  if (!dialogScripts.empty()) {
    auto script = std::move(dialogScripts.front());
    dialogScripts.pop_front();
    script(dialog);
  } else {
    ++unscripted;
  }
  if (dialog.isVisible()) dialog.close();
  // below is a QPointer, so a window destroyed while the dialog was open is skipped instead of
  // being activated.
  if (below && below->isVisible()) QApplication::setActiveWindow(below);
  return dialog.result();
}

void ScriptedPlatform::playSound(const QString& path) { soundsPlayed << path; }

void ScriptedPlatform::stopSound() { ++soundStops; }

// Only the records are reset; any answers and dialog scripts still queued stay for later
// questions.
void ScriptedPlatform::clear() {
  boxes.clear();
  confirmations.clear();
  inputPrompts.clear();
  opened.clear();
  soundsPlayed.clear();
  soundStops = 0;
  unscripted = 0;
  dialogsShown.clear();
}

}  // namespace domarel::testing
