// A child process for the journal and lock tests.
//
//   archive_overwriter <archive>
//     overwrites every record of the tenant archive with ever newer versions
//     until it is killed; prints "go" once the first save is done.
//   archive_overwriter <archive> append <writer> <records>
//     waits for a line on its input, then appends that many tenant records,
//     opening the archive afresh for each as a card's save does and
//     overwriting every fiftieth through the journal with the same bytes; prints
//     the number of each record once it is saved. Record i of writer w is
//     version 1 of number w * 100000 + i.
#include "common/ArchiveFile.h"
#include "common/RecordLayouts.h"
#include "common/tests/RecordVersions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace domarel;

int Overwrite(const QString& path) {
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

int Append(const QString& path, int writer, int records) {
  // Made beforehand, so that the saves follow one another as fast as they
  // can and the two writers meet often.
  std::vector<QByteArray> made;
  Record record(TenantRecord());
  for (int i = 1; i <= records; ++i) {
    testing::FillVersion(record, qint64(writer) * 100000 + i, 1);
    made.push_back(record.bytes());
  }
  char line[16];
  if (!std::fgets(line, sizeof line, stdin)) return 3;
  for (int i = 1; i <= records; ++i) {
    ArchiveFile file(ArchiveFile::FullPath{path}, TenantRecord().recordSize());
    const qint64 n = file.append(made[i - 1]);
    if (i % 50 == 0) file.write(n, made[i - 1]);
    file.close();
    std::printf("%lld\n", static_cast<long long>(n));
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  try {
    if (argc == 5 && std::strcmp(argv[2], "append") == 0) return Append(path, std::atoi(argv[3]), std::atoi(argv[4]));
    return Overwrite(path);
  } catch (const ArchiveError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
