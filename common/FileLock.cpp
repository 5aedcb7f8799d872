#include "FileLock.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

#if defined(_WIN32)
#include <io.h>
#include <share.h>
#include <windows.h>
#define DOMAREL_WINDOWS_LOCKS 1
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace domarel {

namespace {
#if defined(DOMAREL_WINDOWS_LOCKS)
// A byte far past any file, so that reads and writes stay free.
OVERLAPPED LockedByte() {
  OVERLAPPED at{};
  at.Offset = 0xFFFFFFFE;
  at.OffsetHigh = 0x7FFFFFFF;
  return at;
}
HANDLE OsHandle(int handle) { return reinterpret_cast<HANDLE>(::_get_osfhandle(handle)); }
#endif
}  // namespace

LockFile::LockFile(const QString& path) {
#if defined(DOMAREL_WINDOWS_LOCKS)
  const auto* name = reinterpret_cast<const wchar_t*>(path.utf16());
  int handle = -1;
  if (::_wsopen_s(&handle, name, _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, _S_IREAD | _S_IWRITE) != 0)
    ::_wsopen_s(&handle, name, _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0);
  if (handle < 0) {
    struct _stat64 entry;
    state_ = ::_wstat64(name, &entry) != 0 && errno == ENOENT ? State::Missing : State::Unusable;
    return;
  }
  struct _stat64 opened;
  if (::_fstat64(handle, &opened) != 0 || (opened.st_mode & _S_IFMT) != _S_IFREG) {
    ::_close(handle);
    return;
  }
#else
  const QByteArray name = QFile::encodeName(path);
  // A FIFO opened to read waits for a writer unless it is opened without
  // blocking; a regular file reads and locks the same either way. A link of
  // the lock file's name is never followed: it would lock another file (the
  // settings themselves) or make one wherever it points.
  constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
  int handle = -1;
  for (int attempt = 0; attempt < 2; ++attempt) {
    handle = ::open(name.constData(), O_RDWR | kFlags);
    if (handle >= 0 || errno != ENOENT) break;
    handle = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0666);
    if (handle >= 0) {
      // Made here: every user who may read the settings may lock it, whatever
      // this user's umask took away.
      struct stat made;
      if (::fstat(handle, &made) == 0 && (made.st_mode & 0644) != 0644 &&
          ::fchmod(handle, (made.st_mode & 07777) | 0644) != 0) {
        // Left as the umask made it: this user's own writes still lock.
      }
      break;
    }
    if (errno != EEXIST) break;  // else made by another copy in between: opened as it is
  }
  if (handle < 0) handle = ::open(name.constData(), O_RDONLY | kFlags);
  if (handle < 0) {
    // Only a name that is not there is missing: a link (to nowhere or not),
    // or an entry that cannot even be looked at, is there and cannot serve.
    struct stat entry;
    state_ = ::lstat(name.constData(), &entry) != 0 && errno == ENOENT ? State::Missing : State::Unusable;
    return;
  }
  struct stat opened;
  if (::fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(handle);
    return;
  }
#endif
  handle_ = handle;
  state_ = State::Open;
}

LockFile::~LockFile() {
  if (handle_ < 0) return;
#if defined(DOMAREL_WINDOWS_LOCKS)
  ::_close(handle_);
#else
  ::close(handle_);
#endif
}

FileLock::FileLock(int handle, std::chrono::milliseconds wait) : handle_(handle) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + wait;
  auto pause = std::chrono::milliseconds(2);
  for (;;) {
    const Attempt attempt = tryLock();
    if (attempt != Attempt::Held) {
      locked_ = attempt == Attempt::Locked;
      holding_ = true;
      return;
    }
    const Clock::time_point now = Clock::now();
    if (now >= deadline) return;
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

FileLock::~FileLock() {
  if (!locked_) return;
#if defined(DOMAREL_WINDOWS_LOCKS)
  OVERLAPPED at = LockedByte();
  ::UnlockFileEx(OsHandle(handle_), 0, 1, 0, &at);
#else
  ::flock(handle_, LOCK_UN);
#endif
}

FileLock::Attempt FileLock::tryLock() {
#if defined(DOMAREL_WINDOWS_LOCKS)
  OVERLAPPED at = LockedByte();
  if (::LockFileEx(OsHandle(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
    return Attempt::Locked;
  const DWORD error = ::GetLastError();
  return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Attempt::Held : Attempt::Unsupported;
#else
  int result;
  do result = ::flock(handle_, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result == 0) return Attempt::Locked;
  return errno == EWOULDBLOCK ? Attempt::Held : Attempt::Unsupported;
#endif
}

}  // namespace domarel
