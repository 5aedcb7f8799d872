#pragma once
// An exclusive advisory lock on an open file, held while the object lives, so
// that a second copy of the program working on the same folder waits for the
// first one's read-change-write to end before it starts its own.
//
// The wait is bounded: a copy stopped or hung in the middle of a write keeps
// its lock for as long as it lives, and this one would hang with it. A lock
// still held after the wait fails; the caller reports its own failure. A file
// system that knows no locks is written unlocked, as before.

#include <chrono>

namespace domarel {

class FileLock {
 public:
  // How long a writer waits for another program's lock.
  static constexpr std::chrono::seconds kWait{5};

  // Locks the open file handle, waiting up to wait for another holder.
  // Holding() is false when the lock was still held elsewhere at the end of
  // the wait; it is true, with nothing locked, where the file system has no
  // locks.
  explicit FileLock(int handle, std::chrono::milliseconds wait = kWait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool holding() const { return holding_; }

 private:
  enum class Attempt { Locked, Held, Unsupported };
  Attempt tryLock();

  int handle_;
  bool locked_ = false;
  bool holding_ = false;
};

}  // namespace domarel
