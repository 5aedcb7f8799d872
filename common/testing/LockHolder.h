#pragma once
// Another copy of the program caught inside a save: a child process that
// takes the archive's exclusive lock, as a save does, and keeps it for a
// while, or until it is stopped. The lock is the child's own, on its own
// open of the file, as a second program's would be.

#include <QFile>
#include <QString>

#include <chrono>

#include <time.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace domarel::testing {

class LockHolder {
 public:
  // Returns once the child holds the lock on path; held() tells whether it
  // does.
  LockHolder(const QString& path, std::chrono::milliseconds hold) {
    int channel[2];
    if (pipe(channel) != 0) return;
    const QByteArray name = QFile::encodeName(path);
    child_ = fork();
    if (child_ < 0) return;
    if (child_ == 0) {
      close(channel[0]);
      const int fd = open(name.constData(), O_RDWR);
      const char said = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
      if (write(channel[1], &said, 1) != 1) _exit(1);
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(hold);
      timespec left{static_cast<time_t>(seconds.count()),
                    static_cast<long>(std::chrono::nanoseconds(hold - seconds).count())};
      while (nanosleep(&left, &left) != 0) {
      }
      _exit(0);  // the lock goes with the process
    }
    close(channel[1]);
    char said = 'n';
    held_ = read(channel[0], &said, 1) == 1 && said == 'y';
    close(channel[0]);
  }
  ~LockHolder() {
    if (child_ <= 0) return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool held() const { return held_; }

 private:
  pid_t child_ = -1;
  bool held_ = false;
};

}  // namespace domarel::testing
