#include "QtPlatform.h"

#include "sound/SoundPlayer.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLibrary>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace domarel {
namespace {

QWidget* Owner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

}  // namespace

QString ProgramTitle() { return QStringLiteral("Domarel"); }

QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform() = default;

void QtPlatform::message(BoxKind kind, const QString& text) {
  if (kind == BoxKind::Plain) {
    QMessageBox::information(Owner(), ProgramTitle(), text, QMessageBox::Ok);
    return;
  }
  const QMessageBox::Icon icon = kind == BoxKind::Warning ? QMessageBox::Warning
                                 : kind == BoxKind::Error ? QMessageBox::Critical
                                                          : QMessageBox::Information;
  QMessageBox box(icon, ProgramTitle(), text, QMessageBox::Ok | QMessageBox::Cancel, Owner());
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

bool QtPlatform::confirm(const QString& text) {
  QMessageBox box(QMessageBox::Question, ProgramTitle(), text, QMessageBox::Yes | QMessageBox::No, Owner());
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtPlatform::inputBox(const QString& caption, const QString& prompt, const QString& value) {
  bool ok = false;
  const QString text = QInputDialog::getText(Owner(), caption, prompt, QLineEdit::Normal, value, &ok);
  if (!ok) return std::nullopt;
  return text;
}

std::optional<QString> QtPlatform::openFileName(const QString& title, const QString& filter) {
  const QString path = QFileDialog::getOpenFileName(Owner(), title, QString(), filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

bool QtPlatform::printDialog(QPrinter& printer) {
  QPrintDialog dialog(&printer, Owner());
  return dialog.exec() == QDialog::Accepted;
}

bool QtPlatform::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

int QtPlatform::execDialog(QDialog& dialog) { return dialog.exec(); }

void QtPlatform::playSound(const QString& path) {
  if (!soundTried_) {
    soundTried_ = true;
    QLibrary module(QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(kSoundModule));
    if (auto create = reinterpret_cast<CreateSoundPlayerFn>(module.resolve(kSoundFactory))) sound_.reset(create());
  }
  if (sound_) sound_->play(path);  // without the module the alert is silent, as on a machine without sound
}

void QtPlatform::stopSound() {
  if (sound_) sound_->stop();
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ReportUnexpected(e.what());
  } catch (...) {
    ReportUnexpected(nullptr);
  }
  return false;
}

}  // namespace domarel
