// The program as it starts: the login window is drawn without the print and
// media libraries, which load with their modules the first time something is
// printed or a sound plays.
#include "common/report/PrintBackend.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QProcessEnvironment>

TEST(Startup, TheLoginWindowIsDrawnWithoutThePrintAndMediaLibraries) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("DOMAREL_STARTUP_PROBE"), QStringLiteral("1"));
  environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));  // the loader names every library it loads
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(DOMAREL_PROGRAM), {});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(program.readAllStandardOutput().startsWith("shown_ns="));
  const QByteArray loaded = program.readAllStandardError();
  ASSERT_TRUE(loaded.contains("file=libQt6Widgets"));
  for (const char* library : {"libQt6PrintSupport", "libcups", "libQt6Multimedia", "libdomarel-print", "libdomarel-sound"})
    EXPECT_FALSE(loaded.contains(library)) << library;
}

// Where the program looks for it: the folder it was started from.
TEST(Startup, ThePrintModuleStandsBesideTheProgram) {
  QLibrary module(QFileInfo(QStringLiteral(DOMAREL_PROGRAM)).absolutePath() + u'/' +
                  QString::fromLatin1(domarel::report::kPrintModule));
  const auto make = reinterpret_cast<domarel::report::PrintBackendFn>(module.resolve(domarel::report::kPrintFactory));
  ASSERT_NE(make, nullptr) << module.errorString().toStdString();
  EXPECT_NE(make(), nullptr);
}
