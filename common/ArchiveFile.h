#pragma once
// A headerless file of fixed-size records beside the program. Record n
// (1-based) starts at byte size * (n - 1); a trailing piece shorter than one
// record is not counted. Every command opens the file afresh and closes it
// before returning; a file that does not exist is created empty.
//
// Replacing a record is atomic as a user sees it: the new bytes go first to a
// small journal beside the archive (the archive's name with ".jnl" added:
// record number, record size, the bytes and a checksum), flushed to disk
// before the record is overwritten in place and removed once the archive is
// on disk. An open that finds a journal replays it when it is whole and
// discards it when it is not, so a save cut short by a crash or a kill leaves
// either the old record or the new one, never a mix. The archive's own bytes
// and layout are those of a file written without a journal.
//
// Two copies of the program may work on one folder: an append (count and
// write), a replacement (journal, record, journal removed) and a replay hold
// an exclusive lock on the archive, so the second waits for the first and
// neither loses the other's record. A lock still held after kLockWait (a copy
// stopped or hung inside a save) fails the operation with an ArchiveError.

#include "FileLock.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <stdexcept>

namespace domarel {

// Any failure to open, count, read, write or close an archive. Callers show
// the archive failure text.
class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ArchiveFile {
 public:
  // How long an append, a replacement or a replay waits for another
  // program's lock on the archive before it fails.
  static constexpr std::chrono::seconds kLockWait = FileLock::kWait;

  // Opens fileName in the program folder for reading and writing, creating it
  // empty when missing. An existing file is never truncated. A journal left by
  // an interrupted save is replayed or discarded first.
  ArchiveFile(const QString& fileName, int recordSize);
  // Opens a file by its full path (tools and tests).
  struct FullPath {
    QString path;
  };
  ArchiveFile(const FullPath& path, int recordSize);
  ~ArchiveFile();
  ArchiveFile(const ArchiveFile&) = delete;
  ArchiveFile& operator=(const ArchiveFile&) = delete;

  int recordSize() const { return recordSize_; }
  qint64 count() const;
  // Reads record n (1 <= n <= count) into buffer, which gets the record size.
  void read(qint64 n, QByteArray& buffer);
  // Replaces record n (1 <= n <= count) with buffer (exactly one record),
  // through the journal.
  void write(qint64 n, const QByteArray& buffer);
  // Stores buffer as record count + 1, over a partial tail; returns its number.
  // A record counts only once it is whole, so an append needs no journal.
  qint64 append(const QByteArray& buffer);
  // Reads up to size bytes from byte offset into data; returns how many were
  // read, fewer only where the file ends. For the sequential scan.
  qint64 readBlock(qint64 offset, char* data, qint64 size);
  // Closes the file, reporting a failure to flush.
  void close();

  // The journal of the archive at path.
  static QString JournalPath(const QString& archivePath);

 private:
  void writeAt(qint64 n, const char* data);
  // Writes and flushes the journal of a replacement; false when the folder
  // takes no new file (the record is then written in place alone, as before).
  bool writeJournal(qint64 n, const QByteArray& buffer);
  void recoverJournal();

  QFile file_;
  QString journal_;
  int recordSize_;
};

}  // namespace domarel
