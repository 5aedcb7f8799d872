#pragma once
// A headerless file of fixed-size records beside the program. Record n
// (1-based) starts at byte size * (n - 1); a trailing piece shorter than one
// record is not counted. Every command opens the file afresh and closes it
// before returning; a file that does not exist is created empty.

#include <QByteArray>
#include <QFile>
#include <QString>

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
  // Opens fileName in the program folder for reading and writing, creating it
  // empty when missing. An existing file is never truncated.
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
  // Replaces record n (1 <= n <= count) with buffer (exactly one record).
  void write(qint64 n, const QByteArray& buffer);
  // Stores buffer as record count + 1, over a partial tail; returns its number.
  qint64 append(const QByteArray& buffer);
  // Closes the file, reporting a failure to flush.
  void close();

 private:
  void writeAt(qint64 n, const QByteArray& buffer);

  QFile file_;
  int recordSize_;
};

}  // namespace domarel
