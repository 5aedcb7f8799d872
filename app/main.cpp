// Domarel: start-up.
#include "FormSet.h"

#include "common/StartupProbe.h"
#include "ui/Forms.h"
#include "shell/QtPlatform.h"

#include <QLocale>

#include <cstdlib>

int main(int argc, char** argv) {
  // The font configuration loads while the application object starts.
  domarel::FontConfigurationLoader fonts;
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
  fonts.wait();

  QWidget& login = domarel::GlobalForm(QStringLiteral("frmPassword"));
  // Start-up probe for the benchmark: report once the login window is drawn,
  // then leave.
  if (std::getenv("DOMAREL_STARTUP_PROBE")) domarel::ProbeFirstPaint(login);
  domarel::ShowCentred(login);

  const int rc = app.exec();
  domarel::DestroyGlobalForms();
  return rc;
}
