#pragma once
// The test double of the platform: records every box, dialog, opened address
// and sound, and answers from a script. An unscripted question gets the
// cautious answer (No, cancelled) and is counted, so a test can tell.

#include "common/Platform.h"
#include "common/testing/QtPrinters.h"

#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace domarel::testing {

struct ShownBox {
  BoxKind kind;
  QString text;
};

class ScriptedPlatform : public Platform {
 public:
  ScriptedPlatform();
  ~ScriptedPlatform() override;

  void message(BoxKind kind, const QString& text) override;
  bool confirm(const QString& text) override;
  std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& value) override;
  std::optional<QString> openFileName(const QString& title, const QString& filter) override;
  bool printDialog(QPrinter& printer) override;
  bool openUrl(const QUrl& url) override;
  int execDialog(QDialog& dialog) override;
  void playSound(const QString& path) override;
  void stopSound() override;

  // Script.
  std::deque<bool> confirmAnswers;
  std::deque<std::optional<QString>> inputAnswers;
  std::deque<std::optional<QString>> fileAnswers;
  // A path sends the print to a PDF file there; nothing cancels the dialog.
  std::deque<std::optional<QString>> printAnswers;

  // Each dialog shown runs the next script while it is on screen (not modal);
  // the script drives it like a user (fills fields, clicks buttons). A dialog
  // still open when its script ends is closed, as with its close box. With no
  // script left the dialog is closed at once.
  std::deque<std::function<void(QDialog&)>> dialogScripts;

  // What happened.
  std::vector<ShownBox> boxes;
  QStringList confirmations;
  QStringList inputPrompts;
  std::vector<QUrl> opened;
  QStringList soundsPlayed;
  QStringList dialogsShown;  // object names, in order
  int soundStops = 0;
  int unscripted = 0;

  // The last box shown, or an empty one.
  ShownBox last() const { return boxes.empty() ? ShownBox{BoxKind::Plain, QString()} : boxes.back(); }
  void clear();

 private:
  Platform* previous_;
};

// A print dialog confirmed without a printer or a file to print to.
class NoPrinterPlatform : public ScriptedPlatform {
 public:
  bool printDialog(QPrinter&) override { return true; }
};

}  // namespace domarel::testing
