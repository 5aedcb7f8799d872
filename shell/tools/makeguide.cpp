// domarel-makeguide OUT.pdf: prints the user guide from the help texts.
#include "shell/UserGuide.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  // Defaults to the offscreen platform so the tool can run without a display; a platform the
  // caller already chose is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: domarel-makeguide OUT.pdf\n");
    return 2;
  }
  // A failed write is reported and exits with 1; bad usage exits with 2.
  if (!domarel::WriteUserGuide(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
