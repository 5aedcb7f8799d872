#include "ArchiveFile.h"

#include "FileLock.h"
#include "ProgramFolder.h"

#include <QFileInfo>

#include <cstring>

#if defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace domarel {

namespace {

QString ArchivePath(const QString& fileName) {
  if (!IsBareFileName(fileName)) throw ArchiveError("archive name is not a bare file name");
  return ProgramPath(fileName);
}

// Journal: magic, record size (4 bytes), record number (8 bytes), the record,
// checksum of everything before it (8 bytes); numbers little-endian.
constexpr char kMagic[4] = {'D', 'R', 'J', '1'};
constexpr qint64 kHeader = 16;
constexpr qint64 kTrailer = 8;

quint64 Checksum(const char* data, qint64 size) {  // FNV-1a, 64 bits
  quint64 h = 14695981039346656037ull;
  for (qint64 i = 0; i < size; ++i) {
    h ^= static_cast<unsigned char>(data[i]);
    h *= 1099511628211ull;
  }
  return h;
}

void PutNumber(char* at, quint64 value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

quint64 GetNumber(const char* at, int bytes) {
  quint64 value = 0;
  for (int i = 0; i < bytes; ++i) value |= quint64(static_cast<unsigned char>(at[i])) << (8 * i);
  return value;
}

// Forces what was written to an open file onto the disk.
bool SyncToDisk(QFile& file) {
#if defined(Q_OS_WIN)
  return ::_commit(file.handle()) == 0;
#else
  return ::fdatasync(file.handle()) == 0;
#endif
}

// Makes a new or removed name in the folder durable.
void SyncFolder(const QString& path) {
#if !defined(Q_OS_WIN)
  const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#else
  Q_UNUSED(path);
#endif
}

// Holds the archive's lock while it lives: an append (count and write), an
// overwrite through the journal and a replay each run under it. The lock sits
// on the archive itself, so a folder that takes no new file still saves. A
// lock held past kLockWait ends the operation with an archive failure, which
// every caller reports; a save of another copy, a matter of milliseconds, is
// still waited for.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(QFile& file) : lock_(file.handle(), ArchiveFile::kLockWait) {
    if (!lock_.holding()) throw ArchiveError("the archive is locked by another program");
  }

 private:
  FileLock lock_;
};

}  // namespace

QString ArchiveFile::JournalPath(const QString& archivePath) { return archivePath + QStringLiteral(".jnl"); }

ArchiveFile::ArchiveFile(const QString& fileName, int recordSize)
    : ArchiveFile(FullPath{ArchivePath(fileName)}, recordSize) {}

ArchiveFile::ArchiveFile(const FullPath& path, int recordSize)
    : file_(path.path), journal_(JournalPath(path.path)), recordSize_(recordSize) {
  if (recordSize <= 0) throw ArchiveError("bad record size");
  // ReadWrite creates a missing file and leaves an existing one whole.
  if (!file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
    throw ArchiveError(("cannot open " + path.path + ": " + file_.errorString()).toStdString());
  recoverJournal();
}

ArchiveFile::~ArchiveFile() {
  if (file_.isOpen()) file_.close();
}

qint64 ArchiveFile::count() const {
  const qint64 size = file_.size();
  if (size < 0) throw ArchiveError("cannot size archive");
  return size / recordSize_;
}

void ArchiveFile::read(qint64 n, QByteArray& buffer) {
  if (n < 1 || n > count()) throw ArchiveError("record number out of range");
  buffer.resize(recordSize_);
  if (readBlock(recordSize_ * (n - 1), buffer.data(), recordSize_) != recordSize_) throw ArchiveError("read failed");
}

qint64 ArchiveFile::readBlock(qint64 offset, char* data, qint64 size) {
  if (!file_.seek(offset)) throw ArchiveError("seek failed");
  qint64 done = 0;
  while (done < size) {
    const qint64 got = file_.read(data + done, size - done);
    if (got < 0) throw ArchiveError("read failed");
    if (got == 0) break;  // the end of the file
    done += got;
  }
  return done;
}

void ArchiveFile::writeAt(qint64 n, const char* data) {
  if (!file_.seek(recordSize_ * (n - 1))) throw ArchiveError("seek failed");
  if (file_.write(data, recordSize_) != recordSize_) throw ArchiveError("write failed");
  if (!file_.flush()) throw ArchiveError("flush failed");
}

bool ArchiveFile::writeJournal(qint64 n, const QByteArray& buffer) {
  QByteArray entry(kHeader + recordSize_ + kTrailer, '\0');
  char* p = entry.data();
  std::memcpy(p, kMagic, 4);
  PutNumber(p + 4, static_cast<quint64>(recordSize_), 4);
  PutNumber(p + 8, static_cast<quint64>(n), 8);
  std::memcpy(p + kHeader, buffer.constData(), static_cast<std::size_t>(recordSize_));
  PutNumber(p + kHeader + recordSize_, Checksum(p, kHeader + recordSize_), 8);

  QFile journal(journal_);
  if (!journal.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
    if (!QFile::exists(journal_)) return false;
    throw ArchiveError("cannot open the journal");
  }
  const bool ok = journal.write(entry) == entry.size() && journal.flush() && SyncToDisk(journal);
  journal.close();
  if (!ok) {
    QFile::remove(journal_);
    throw ArchiveError("cannot write the journal");
  }
  SyncFolder(journal_);
  return true;
}

void ArchiveFile::recoverJournal() {
  if (!QFile::exists(journal_)) return;
  // The journal may be another window's save in progress: wait for it, then
  // look again.
  const ExclusiveLock lock(file_);
  if (!QFile::exists(journal_)) return;
  QFile journal(journal_);
  if (!journal.open(QIODevice::ReadOnly)) throw ArchiveError("cannot read the journal");
  const QByteArray entry = journal.read(kHeader + recordSize_ + kTrailer + 1);
  journal.close();
  const char* p = entry.constData();
  const bool whole = entry.size() == kHeader + recordSize_ + kTrailer && std::memcmp(p, kMagic, 4) == 0 &&
                     GetNumber(p + 4, 4) == static_cast<quint64>(recordSize_) &&
                     GetNumber(p + kHeader + recordSize_, 8) == Checksum(p, kHeader + recordSize_);
  if (whole) {
    const auto n = static_cast<qint64>(GetNumber(p + 8, 8));
    // The save was cut short after its journal reached the disk: finish it.
    if (n >= 1 && n <= count()) {
      writeAt(n, p + kHeader);
      if (!SyncToDisk(file_)) throw ArchiveError("sync failed");
    }
  }
  // A journal that is not whole was cut short before the archive was touched.
  QFile::remove(journal_);
}

void ArchiveFile::write(qint64 n, const QByteArray& buffer) {
  const ExclusiveLock lock(file_);
  if (n < 1 || n > count()) throw ArchiveError("record number out of range");
  if (buffer.size() != recordSize_) throw ArchiveError("buffer is not one record");
  const bool journaled = writeJournal(n, buffer);
  writeAt(n, buffer.constData());
  if (journaled) {
    if (!SyncToDisk(file_)) throw ArchiveError("sync failed");
    // Should the name stay (a folder that refuses removals), the next open
    // replays the same bytes over themselves.
    QFile::remove(journal_);
  }
}

qint64 ArchiveFile::append(const QByteArray& buffer) {
  if (buffer.size() != recordSize_) throw ArchiveError("buffer is not one record");
  const ExclusiveLock lock(file_);
  const qint64 n = count() + 1;
  writeAt(n, buffer.constData());
  return n;
}

void ArchiveFile::close() {
  if (!file_.isOpen()) return;
  const bool flushed = file_.flush();
  const bool ok = file_.error() == QFileDevice::NoError;
  file_.close();
  if (!flushed || !ok) throw ArchiveError("close failed");
}

}  // namespace domarel
