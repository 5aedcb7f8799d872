// Reading a whole landlord archive and decoding every field of every record,
// through the archive scan and the record layout, against a raw sequential
// read of the same bytes.
#include "common/ArchiveFile.h"
#include "common/ArchiveScan.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr qint64 kRecords = 100000;

const QString& ArchivePath() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath(QStringLiteral("Locatori.pro"));
    domarel::SyntheticRecords::WriteArchive(p, domarel::LandlordRecord(), kRecords);
    return p;
  }();
  return path;
}

void BM_ReadAndDecodeEveryRecord(benchmark::State& state) {
  const auto& layout = domarel::LandlordRecord();
  qint64 chars = 0;
  for (auto _ : state) {
    domarel::ArchiveFile file(domarel::ArchiveFile::FullPath{ArchivePath()}, layout.recordSize());
    domarel::ArchiveScan scan(file, layout);
    while (const domarel::Record* record = scan.next())
      for (int f = 0; f < layout.fieldCount(); ++f) chars += record->text(f).size();
    file.close();
  }
  benchmark::DoNotOptimize(chars);
  state.SetBytesProcessed(state.iterations() * kRecords * layout.recordSize());
}

// The same, each field decoded into one buffer the pass reuses, as a pass
// that looks at every field without keeping it can do (Record::appendText):
// what the per-field string of Record::text costs shows as the difference.
void BM_ReadAndDecodeIntoOneBuffer(benchmark::State& state) {
  const auto& layout = domarel::LandlordRecord();
  qint64 chars = 0;
  QString buffer;
  for (auto _ : state) {
    domarel::ArchiveFile file(domarel::ArchiveFile::FullPath{ArchivePath()}, layout.recordSize());
    domarel::ArchiveScan scan(file, layout);
    while (const domarel::Record* record = scan.next())
      for (int f = 0; f < layout.fieldCount(); ++f) {
        buffer.truncate(0);
        record->appendText(f, buffer);
        chars += buffer.size();
      }
    file.close();
  }
  benchmark::DoNotOptimize(chars);
}

void BM_RawSequentialRead(benchmark::State& state) {
  QByteArray buffer(1 << 20, '\0');
  qint64 total = 0;
  for (auto _ : state) {
    std::FILE* f = std::fopen(ArchivePath().toLocal8Bit().constData(), "rb");
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) total += static_cast<qint64>(got);
    std::fclose(f);
  }
  benchmark::DoNotOptimize(total);
  state.SetBytesProcessed(total);
}

BENCHMARK(BM_ReadAndDecodeEveryRecord)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecodeIntoOneBuffer)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSequentialRead)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  ArchivePath();  // build the archive before timing anything
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double decode = domarel::bench::Timings()["BM_ReadAndDecodeEveryRecord"];
  const double reused = domarel::bench::Timings()["BM_ReadAndDecodeIntoOneBuffer"];
  const double raw = domarel::bench::Timings()["BM_RawSequentialRead"];
  if (decode > 0 && raw > 0)
    std::printf("100000 landlords: read and decode every field %.1f ms, raw read %.1f ms, ratio %.2f (target 5); "
                "decoded into one reused buffer %.1f ms, ratio %.2f\n",
                decode, raw, decode / raw, reused, reused / raw);
  benchmark::Shutdown();
  return 0;
}
