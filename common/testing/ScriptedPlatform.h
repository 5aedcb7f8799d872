#pragma once
// The test double of the platform: records every box, dialog, opened address
// and sound, and answers from a script. An unscripted question gets the
// cautious answer (No, cancelled) and is counted, so a test can tell.

#include "common/Platform.h"

#include <QStringList>
#include <QUrl>

#include <deque>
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
  void playSound(const QString& path) override;
  void stopSound() override;

  // Script.
  std::deque<bool> confirmAnswers;
  std::deque<std::optional<QString>> inputAnswers;
  std::deque<std::optional<QString>> fileAnswers;
  // A path sends the print to a PDF file there; nothing cancels the dialog.
  std::deque<std::optional<QString>> printAnswers;

  // What happened.
  std::vector<ShownBox> boxes;
  QStringList confirmations;
  QStringList inputPrompts;
  std::vector<QUrl> opened;
  QStringList soundsPlayed;
  int soundStops = 0;
  int unscripted = 0;

  // The last box shown, or an empty one.
  ShownBox last() const { return boxes.empty() ? ShownBox{BoxKind::Plain, QString()} : boxes.back(); }
  void clear();

 private:
  Platform* previous_;
};

}  // namespace domarel::testing
