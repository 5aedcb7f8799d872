#include "ArchiveScan.h"

#include <algorithm>

namespace domarel {
namespace {
// Large enough that the system calls do not count, small enough to stay in
// the processor's cache while the caller reads the records.
constexpr qint64 kBlockBytes = qint64(1) << 18;
}  // namespace

ArchiveScan::ArchiveScan(ArchiveFile& file, const RecordLayout& layout)
    : file_(file), record_(layout), count_(file.count()) {
  if (layout.recordSize() != file.recordSize()) throw ArchiveError("layout does not match the archive");
  perBlock_ = std::max<qint64>(1, kBlockBytes / layout.recordSize());
  perBlock_ = std::min(perBlock_, std::max<qint64>(1, count_));
  block_.reset(new char[static_cast<std::size_t>(perBlock_ * layout.recordSize())]);
}

const Record* ArchiveScan::next() {
  if (number_ >= count_) return nullptr;
  const qint64 size = file_.recordSize();
  if (number_ - blockFirst_ >= blockRecords_) {
    const qint64 records = std::min(perBlock_, count_ - number_);
    if (file_.readBlock(number_ * size, block_.get(), records * size) != records * size)
      throw ArchiveError("the archive ended before its last counted record");
    blockFirst_ = number_;
    blockRecords_ = records;
  }
  record_.view(block_.get() + (number_ - blockFirst_) * size);
  ++number_;
  return &record_;
}

}  // namespace domarel
