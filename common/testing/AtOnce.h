#pragma once
// Copies of a program working on one folder at the same moment: child
// processes that each wait for a line on their input before they begin, so
// that all of them begin together once every one has started.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace domarel::testing {

// Starts program once for each list of arguments (prepare, when given, runs
// on each process first), sends every one its line once all have started,
// and expects each to end within waitMs with exitCode. The processes are
// left in `processes`, their output still to be read; one still running is
// killed when its QProcess goes. Call it inside ASSERT_NO_FATAL_FAILURE.
inline void RunAtOnce(const QString& program, const std::vector<QStringList>& runs, int waitMs,
                      std::vector<std::unique_ptr<QProcess>>& processes,
                      const std::function<void(QProcess&)>& prepare = {}, int exitCode = 0) {
  for (const QStringList& arguments : runs) {
    auto& process = *processes.emplace_back(std::make_unique<QProcess>());
    if (prepare) prepare(process);
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForStarted(10000)) << program.toStdString();
  }
  for (auto& process : processes) {
    process->write("go\n");
    ASSERT_TRUE(process->waitForBytesWritten(10000));
  }
  for (auto& process : processes) {
    ASSERT_TRUE(process->waitForFinished(waitMs))
        << program.toStdString() << " still running after " << waitMs << " ms";
    ASSERT_EQ(process->exitCode(), exitCode) << process->readAllStandardError().toStdString();
  }
}

}  // namespace domarel::testing
