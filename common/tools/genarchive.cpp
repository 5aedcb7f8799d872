// domarel-genarchive KIND COUNT FILE [SEED]
// Writes an archive of COUNT synthetic records of one record type, for tests,
// benchmarks and trying the program on a full archive.
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const auto usage = [] {
    std::fprintf(stderr, "usage: domarel-genarchive KIND COUNT FILE [SEED]\nkinds:");
    for (const auto& kind : domarel::ArchiveKinds()) std::fprintf(stderr, " %s", kind.key);
    std::fprintf(stderr, "\n");
    return 2;
  };
  if (args.size() < 4 || args.size() > 5) return usage();
  const auto* kind = domarel::FindArchiveKind(args[1].toStdString());
  bool countOk = false, seedOk = true;
  const qint64 count = args[2].toLongLong(&countOk);
  const uint seed = args.size() == 5 ? args[4].toUInt(&seedOk) : 20261212u;
  if (!kind || !countOk || count < 0 || !seedOk) return usage();
  try {
    domarel::SyntheticRecords::WriteArchive(args[3], *kind->layout, count, seed);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("%lld %s records (%d bytes each) written to %s\n", static_cast<long long>(count), kind->key,
              kind->layout->recordSize(), qPrintable(args[3]));
  return 0;
}
