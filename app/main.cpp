// Domarel: start-up.
#include "FormSet.h"

#include "common/ProcessInfo.h"
#include "ui/Forms.h"
#include "shell/QtPlatform.h"

#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  // Everything is drawn on the processor: no OpenGL context is ever asked for.
  QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
  domarel::GuardedApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Domarel"));
  domarel::InstallQtTranslations();  // without them Qt's own texts stay in English
  // Dates as dd/mm/yyyy and amounts with the decimal comma, whatever the system says.
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

  domarel::QtPlatform desktop;
  domarel::SetPlatform(&desktop);
  domarel::RegisterProgramForms();

  QWidget& login = domarel::GlobalForm(QStringLiteral("frmPassword"));
  domarel::ShowCentred(login);

  // Start-up probe for the benchmark: report when the login window is on
  // screen, then leave.
  if (std::getenv("DOMAREL_STARTUP_PROBE")) {
    QTimer::singleShot(0, &app, [] {
      std::printf("shown rss_kb=%ld\n", domarel::ResidentKb());
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
  }
  const int rc = app.exec();
  domarel::DestroyGlobalForms();
  return rc;
}
