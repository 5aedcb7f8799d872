// The main of every test binary: widgets on the offscreen platform, so tests
// run without a display and never block; prints go through the print module
// the program ships with. DOMAREL_TEST_SCREEN=WIDTHxHEIGHT (set by ctest for
// the tests that look at windows on given screens) gives the offscreen
// platform one screen of that size instead of its default one, as a bare
// display shows it: no window manager draws frames around the windows.
#include "common/report/PrintBackend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Writes the offscreen platform's configuration for one screen of the size
// asked and returns the file's path; empty when no size is asked or the
// platform is another one. A size that cannot be given ends the run: the
// tests would look at the windows on a screen nobody asked for.
std::string OffscreenScreenConfig() {
  const char* size = std::getenv("DOMAREL_TEST_SCREEN");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (!size || (platform && std::string(platform) != "offscreen")) return {};
  int width = 0;
  int height = 0;
  char path[] = "/tmp/domarel-screen-XXXXXX";
  const int fd = std::sscanf(size, "%dx%d", &width, &height) == 2 && width > 0 && height > 0 ? mkstemp(path) : -1;
  bool written = false;
  if (fd >= 0) {
    const QByteArray json =
        QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "test", "width": %1, "height": %2}]})")
            .arg(width)
            .arg(height)
            .toUtf8();
    written = write(fd, json.constData(), size_t(json.size())) == json.size();
    close(fd);
    if (!written) unlink(path);
  }
  if (!written) {
    std::fprintf(stderr, "DOMAREL_TEST_SCREEN=%s: cannot give the offscreen platform that screen\n", size);
    std::exit(2);
  }
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string screen = OffscreenScreenConfig();
  if (!screen.empty())
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).c_str(), 1);
  else if (!std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (!screen.empty()) unlink(screen.c_str());  // read once, as the platform started
  domarel::report::SetPrintModuleFolder(QStringLiteral(DOMAREL_PROGRAM_DIR));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
