// Reading a whole landlord archive and decoding every field of every record,
// through the archive scan and the record layout, alternated with a raw
// sequential read of the same bytes and compared with it pair by pair.
#include "common/ArchiveFile.h"
#include "common/ArchiveScan.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>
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

// The pass: every field of every record decoded, each into one buffer the
// pass reuses (Record::decodeText), as a pass that looks at every field
// without keeping it does.
qint64 DecodeEveryRecord() {
  const auto& layout = domarel::LandlordRecord();
  int widest = 0;
  for (const auto& f : layout.fields()) widest = std::max(widest, f.width);
  std::vector<char16_t> buffer(static_cast<std::size_t>(widest));
  qint64 chars = 0;
  domarel::ArchiveFile file(domarel::ArchiveFile::FullPath{ArchivePath()}, layout.recordSize());
  domarel::ArchiveScan scan(file, layout);
  while (const domarel::Record* record = scan.next())
    for (int f = 0; f < layout.fieldCount(); ++f) {
      const QStringView text(buffer.data(), record->decodeText(f, buffer.data()));
      chars += text.size();
    }
  file.close();
  return chars;
}

// The same with a string made for each field (Record::text), as a card makes
// for the fields it shows: what the reused buffer saves.
qint64 DecodeEachFieldIntoItsString() {
  const auto& layout = domarel::LandlordRecord();
  qint64 chars = 0;
  domarel::ArchiveFile file(domarel::ArchiveFile::FullPath{ArchivePath()}, layout.recordSize());
  domarel::ArchiveScan scan(file, layout);
  while (const domarel::Record* record = scan.next())
    for (int f = 0; f < layout.fieldCount(); ++f) chars += record->text(f).size();
  file.close();
  return chars;
}

void RawSequentialRead() {
  static QByteArray buffer(1 << 20, '\0');
  qint64 total = 0;
  std::FILE* f = std::fopen(ArchivePath().toLocal8Bit().constData(), "rb");
  std::size_t got;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) total += static_cast<qint64>(got);
  std::fclose(f);
  benchmark::DoNotOptimize(total);
}

constexpr int kPairs = 15;

void BM_ReadAndDecodeEveryRecord(benchmark::State& state) {
  domarel::bench::PairedTimings()["decode"] = domarel::bench::AlternateInBenchmark(
      state, kPairs, [] { benchmark::DoNotOptimize(DecodeEveryRecord()); }, &RawSequentialRead);
}

void BM_ReadAndDecodeEachFieldIntoItsString(benchmark::State& state) {
  domarel::bench::PairedTimings()["each string"] = domarel::bench::AlternateInBenchmark(
      state, kPairs, [] { benchmark::DoNotOptimize(DecodeEachFieldIntoItsString()); }, &RawSequentialRead);
}

BENCHMARK(BM_ReadAndDecodeEveryRecord)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecodeEachFieldIntoItsString)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  ArchivePath();  // build the archive before timing anything
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& d = domarel::bench::PairedTimings()["decode"];
  if (d.pairs > 0)
    std::printf("100000 landlords: read and decode every field %.1f ms, raw read %.1f ms, ratio %.2f (target 5; %s)\n",
                d.pass, d.floor, d.ratio, domarel::bench::PairedFloor(d, "raw read").c_str());
  const auto& e = domarel::bench::PairedTimings()["each string"];
  if (e.pairs > 0)
    std::printf("100000 landlords: the same with a string made for each field %.1f ms, %.2f times its raw read\n",
                e.pass, e.ratio);
  benchmark::Shutdown();
  return 0;
}
