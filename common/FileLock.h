#pragma once
// An exclusive advisory lock on an open file, held while the object lives, so
// that a second copy of the program working on the same folder waits for the
// first one's read-change-write to end before it starts its own.
//
// The wait is bounded: a copy stopped or hung in the middle of a write keeps
// its lock for as long as it lives, and this one would hang with it. A lock
// still held after the wait fails; the caller reports its own failure. A file
// system that knows no locks is written unlocked, as before.

#include <QString>

#include <chrono>

namespace domarel {

// The file a FileLock lies on, opened without waiting and closed with the
// object. It is opened to read and write, and made where missing (readable by
// every user, 0644 at least, whatever the umask), where this user may;
// otherwise to read only, which the lock needs no more than. Only a regular
// file serves: a FIFO would keep a reader waiting for a writer, a folder or a
// device is no file of ours, and a link of its name is not followed.
class LockFile {
 public:
  enum class State {
    Open,      // a regular file; handle() is open
    Missing,   // no such file, and none could be made
    Unusable,  // something of that name that cannot be opened or is no regular file
  };

  explicit LockFile(const QString& path);
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  State state() const { return state_; }
  int handle() const { return handle_; }

 private:
  int handle_ = -1;
  State state_ = State::Unusable;
};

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
