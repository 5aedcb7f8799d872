#include "QtPlatform.h"

#include "common/report/PrintBackend.h"
#include "sound/SoundPlayer.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QStyle>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

namespace domarel {
namespace {

// The room the window buttons and the margins take in a title bar.
constexpr int kTitleBarButtons = 120;

QWidget* Owner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

}  // namespace

QString ProgramTitle() { return QStringLiteral("Domarel"); }

QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform() = default;

void QtPlatform::message(BoxKind kind, const QString& text) {
  // A plain message has no icon and only OK; the others OK and Cancel.
  const QMessageBox::Icon icon = kind == BoxKind::Plain     ? QMessageBox::NoIcon
                                 : kind == BoxKind::Warning ? QMessageBox::Warning
                                 : kind == BoxKind::Error   ? QMessageBox::Critical
                                                            : QMessageBox::Information;
  const auto buttons = kind == BoxKind::Plain ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel;
  QMessageBox box(icon, ProgramTitle(), QString(), buttons, Owner());
  box.setTextFormat(Qt::PlainText);  // stored and typed values never become markup
  box.setText(text);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

bool QtPlatform::confirm(const QString& text) {
  QMessageBox box(QMessageBox::Question, ProgramTitle(), QString(), QMessageBox::Yes | QMessageBox::No, Owner());
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtPlatform::inputBox(const QString& caption, const QString& prompt, const QString& value) {
  QInputDialog dialog(Owner());
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dialog.setTextValue(value);
  // The window manager writes the title in bold beside its buttons: the box
  // is wide enough for the whole title, whatever the prompt needs. The box
  // takes its width from its layout, made as it is shown, so the field
  // asks for it, less the layout's margins.
  QFont title = dialog.font();
  title.setBold(true);
  const int width = QFontMetrics(title).horizontalAdvance(caption) + kTitleBarButtons;
  if (auto* edit = dialog.findChild<QLineEdit*>()) {
    QStyle* style = dialog.style();
    edit->setMinimumWidth(width - style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dialog) -
                          style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &dialog));
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<QString> QtPlatform::openFileName(const QString& title, const QString& filter) {
  const QString path = QFileDialog::getOpenFileName(Owner(), title, QString(), filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

bool QtPlatform::printDialog(QPrinter& printer) {
  // The printer comes from the print module, which is loaded by now.
  report::PrintBackend* backend = report::LoadedPrintBackend();
  return backend && backend->runDialog(printer, Owner());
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

FontConfigurationLoader::FontConfigurationLoader() : thread_([] { FcInit(); }) {}

FontConfigurationLoader::~FontConfigurationLoader() { wait(); }

void FontConfigurationLoader::wait() {
  if (thread_.joinable()) thread_.join();
}

bool InstallQtTranslations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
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
