#pragma once
// The desktop's side of the platform seam: Qt message boxes and dialogs, the
// desktop opener and a media player for the alert sound.

#include "common/Platform.h"

#include <QApplication>

#include <memory>
#include <thread>


namespace domarel {

class SoundPlayer;

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  void message(BoxKind kind, const QString& text) override;
  bool confirm(const QString& text) override;
  std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& value) override;
  std::optional<QString> openFileName(const QString& title, const QString& filter) override;
  bool printDialog(QPrinter& printer) override;
  bool openUrl(const QUrl& url) override;
  int execDialog(QDialog& dialog) override;
  void playSound(const QString& path) override;
  void stopSound() override;

 private:
  std::unique_ptr<SoundPlayer> sound_;
  bool soundTried_ = false;
};

// Loads the system's font configuration on a thread of its own while the
// program starts: it is what the first text of any window waits for, and the
// slowest part of showing one. Waits for the thread on wait() or at the end.
class FontConfigurationLoader {
 public:
  FontConfigurationLoader();
  ~FontConfigurationLoader();
  FontConfigurationLoader(const FontConfigurationLoader&) = delete;
  FontConfigurationLoader& operator=(const FontConfigurationLoader&) = delete;
  // Returns once the configuration is loaded; called before the first window
  // is built, so the toolkit finds it ready instead of loading it again.
  void wait();

 private:
  std::thread thread_;
};

// The application object: an exception that escapes an event handler becomes
// an error box and the program keeps running.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
};

// Qt's own texts (standard buttons, file and print dialogs) in Italian, from
// Qt's translations folder; false when they cannot be loaded.
bool InstallQtTranslations();

// The caption of the program's boxes.
QString ProgramTitle();

}  // namespace domarel
