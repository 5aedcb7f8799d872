// Domarel: start-up.
#include "shell/Forms.h"
#include "shell/MainMenu.h"
#include "shell/QtPlatform.h"
#include "registries/Cards.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Resident memory in kilobytes, from the kernel's view of this process.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(4096, '\n');
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  // Everything is drawn on the processor: no OpenGL context is ever asked for.
  QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
  domarel::GuardedApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Domarel"));
  // Dates as dd/mm/yyyy and amounts with the decimal comma, whatever the system says.
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

  domarel::QtPlatform desktop;
  domarel::SetPlatform(&desktop);
  domarel::RegisterShellForms();
  domarel::RegisterRegistryForms();

  QWidget& login = domarel::GlobalForm(QStringLiteral("frmPassword"));
  domarel::ShowCentred(login);

  // Start-up probe for the benchmark: report when the login window is on
  // screen, then leave.
  if (std::getenv("DOMAREL_STARTUP_PROBE")) {
    QTimer::singleShot(0, &app, [] {
      std::printf("shown rss_kb=%ld\n", ResidentKb());
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
  }
  const int rc = app.exec();
  domarel::DestroyGlobalForms();
  return rc;
}
