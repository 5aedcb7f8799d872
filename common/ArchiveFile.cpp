#include "ArchiveFile.h"

#include "ProgramFolder.h"

namespace domarel {

namespace {
QString ArchivePath(const QString& fileName) {
  if (!IsBareFileName(fileName)) throw ArchiveError("archive name is not a bare file name");
  return ProgramPath(fileName);
}
}  // namespace

ArchiveFile::ArchiveFile(const QString& fileName, int recordSize)
    : ArchiveFile(FullPath{ArchivePath(fileName)}, recordSize) {}

ArchiveFile::ArchiveFile(const FullPath& path, int recordSize) : file_(path.path), recordSize_(recordSize) {
  if (recordSize <= 0) throw ArchiveError("bad record size");
  // ReadWrite creates a missing file and leaves an existing one whole.
  if (!file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
    throw ArchiveError(("cannot open " + path.path + ": " + file_.errorString()).toStdString());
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
  if (!file_.seek(recordSize_ * (n - 1))) throw ArchiveError("seek failed");
  qint64 done = 0;
  while (done < recordSize_) {
    const qint64 got = file_.read(buffer.data() + done, recordSize_ - done);
    if (got <= 0) throw ArchiveError("read failed");
    done += got;
  }
}

void ArchiveFile::writeAt(qint64 n, const QByteArray& buffer) {
  if (buffer.size() != recordSize_) throw ArchiveError("buffer is not one record");
  if (!file_.seek(recordSize_ * (n - 1))) throw ArchiveError("seek failed");
  if (file_.write(buffer) != recordSize_) throw ArchiveError("write failed");
  if (!file_.flush()) throw ArchiveError("flush failed");
}

void ArchiveFile::write(qint64 n, const QByteArray& buffer) {
  if (n < 1 || n > count()) throw ArchiveError("record number out of range");
  writeAt(n, buffer);
}

qint64 ArchiveFile::append(const QByteArray& buffer) {
  const qint64 n = count() + 1;
  writeAt(n, buffer);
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
