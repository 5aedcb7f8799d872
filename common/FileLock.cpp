#include "FileLock.h"

#include <algorithm>
#include <thread>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#define DOMAREL_WINDOWS_LOCKS 1
#else
#include <sys/file.h>

#include <cerrno>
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
