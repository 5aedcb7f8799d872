// The yardstick of the start-up benchmark: a Qt Widgets program that shows
// one window and reports, like the program's own start-up probe.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

static long ResidentKb() {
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

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Domarel"));
  window.show();
  QTimer::singleShot(0, &app, [] {
    std::printf("shown rss_kb=%ld\n", ResidentKb());
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  return app.exec();
}
