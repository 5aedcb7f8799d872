// A child process for the journal tests: overwrites every record of the
// tenant archive at argv[1] with ever newer versions until it is killed.
// Prints "go" once the first save is done.
#include "common/ArchiveFile.h"
#include "common/RecordLayouts.h"
#include "common/tests/RecordVersions.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  using namespace domarel;
  const QString path = QString::fromLocal8Bit(argv[1]);
  Record record(TenantRecord());
  bool announced = false;
  for (int version = 1;; ++version) {
    ArchiveFile file(ArchiveFile::FullPath{path}, TenantRecord().recordSize());
    const qint64 count = file.count();
    for (qint64 n = 1; n <= count; ++n) {
      testing::FillVersion(record, n, version);
      file.write(n, record.bytes());
      if (!announced) {
        std::puts("go");
        std::fflush(stdout);
        announced = true;
      }
    }
    file.close();
  }
}
