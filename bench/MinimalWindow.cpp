// The yardstick of the start-up benchmark: a Qt Widgets program that shows
// one window and reports once it is drawn, like the program's own start-up
// probe.
#include "common/StartupProbe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Domarel"));
  domarel::ProbeFirstPaint(window);
  window.show();
  return app.exec();
}
