// The yardstick of the start-up benchmark: a Qt Widgets program that shows
// one window and reports, like the program's own start-up probe.
#include "common/ProcessInfo.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Domarel"));
  window.show();
  QTimer::singleShot(0, &app, [] {
    std::printf("shown rss_kb=%ld\n", domarel::ResidentKb());
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  return app.exec();
}
