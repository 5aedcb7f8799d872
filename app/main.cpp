#include "shell/QtPlatform.h"

#include <QLabel>

int main(int argc, char** argv) {
  // Everything is drawn on the processor; nothing asks for the graphics card.
  QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
  domarel::GuardedApplication app(argc, argv);
  domarel::QtPlatform desktop;
  domarel::SetPlatform(&desktop);
  QLabel window(QStringLiteral("Domarel"));
  window.setObjectName(QStringLiteral("frmPassword"));
  window.show();
  return app.exec();
}
