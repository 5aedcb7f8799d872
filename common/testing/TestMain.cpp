// The main of every test binary: widgets on the offscreen platform, so tests
// run without a display and never block; prints go through the print module
// the program ships with.
#include "common/report/PrintBackend.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  domarel::report::SetPrintModuleFolder(QStringLiteral(DOMAREL_PROGRAM_DIR));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
