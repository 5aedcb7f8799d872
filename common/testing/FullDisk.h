#pragma once
// A full disk without root or a special file system: a child process that
// may grow no file past a size limit. Every write beyond it fails with EFBIG
// (SIGXFSZ ignored), as writes fail when the disk is full; files already
// there are not touched by the limit.

#include <QByteArray>
#include <QString>

#include <functional>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace domarel::testing {

// Runs body in a forked child under the limit and returns what body
// returned, or a note that the child did not end normally. The child leaves
// with _exit, so nothing of the parent's (temporary folders, forms) is
// cleaned up twice.
inline QString RunWithFileSizeLimit(rlim_t limit, const std::function<QString()>& body) {
  int channel[2];
  if (pipe(channel) != 0) return QStringLiteral("no pipe");
  const pid_t child = fork();
  if (child < 0) return QStringLiteral("no child");
  if (child == 0) {
    close(channel[0]);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit cap{limit, limit};
    QByteArray said = setrlimit(RLIMIT_FSIZE, &cap) == 0 ? body().toUtf8() : QByteArray("no limit");
    for (qsizetype at = 0; at < said.size();) {
      const ssize_t n = write(channel[1], said.constData() + at, size_t(said.size() - at));
      if (n <= 0) break;
      at += n;
    }
    _exit(0);
  }
  close(channel[1]);
  QByteArray said;
  char buffer[4096];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return QStringLiteral("the child did not end normally");
  return QString::fromUtf8(said);
}

}  // namespace domarel::testing
