// The picker search: a tenant archive of 100,000 records, and a realistic one
// of 5,000, searched with two criteria and the sorted list built (open, scan,
// list, sort, close), each against a raw sequential read of the same bytes.
#include "common/ArchiveFile.h"
#include "common/ListSearch.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "registries/Pickers.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

namespace {

QTemporaryDir& Dir() {
  static QTemporaryDir dir;
  return dir;
}

// Writes one synthetic archive per record count on first request and caches its path. References
// into the std::map stay valid when later sizes are added. main asks for both sizes before timing,
// so writing never falls inside a measurement.
const QString& Archive(qint64 records) {
  static std::map<qint64, QString> paths;
  auto& path = paths[records];
  if (path.isEmpty()) {
    path = Dir().filePath(QStringLiteral("Conduttori_%1.pro").arg(records));
    domarel::SyntheticRecords::WriteArchive(path, domarel::TenantRecord(), records);
  }
  return path;
}

void Search(benchmark::State& state) {
  const auto& layout = domarel::TenantRecord();
  const std::vector<int> fields = {layout.require("CognomeCon01"), layout.require("ComuneRes")};
  // Two criteria, about one record in fifteen found.
  const std::vector<QString> criteria = {QStringLiteral("ro"), QStringLiteral("roma")};
  std::size_t listed = 0;
  for (auto _ : state) {
    // Each iteration reopens the archive, as a picker search does. state.range(0) is the record
    // count given by Arg.
    domarel::ArchiveFile file(domarel::ArchiveFile::FullPath{Archive(state.range(0))}, layout.recordSize());
    listed = domarel::SearchArchive(file, layout, fields, criteria, domarel::TenantListLine).size();
    file.close();
  }
  // Reports how many records the last iteration listed, which shows how many rows the two criteria
  // kept.
  state.counters["listed"] = static_cast<double>(listed);
}

// The baseline: a sequential read of the same archive's bytes.
void RawRead(benchmark::State& state) { domarel::bench::RawReadOfFile(state, Archive(state.range(0))); }

// Each size is run five times; main reads the timings as "Search/100000", "RawRead/5000" and so
// on.
BENCHMARK(Search)->Arg(100000)->Arg(5000)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(RawRead)->Arg(100000)->Arg(5000)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Archive(100000);
  Archive(5000);
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = domarel::bench::Timings();
  // One ratio line per archive size, printed only when both of its timings are positive.
  for (const char* records : {"100000", "5000"}) {
    const double search = t[std::string("Search/") + records], raw = t[std::string("RawRead/") + records];
    if (search > 0 && raw > 0)
      std::printf("%s tenants, two criteria: search and sorted list %.2f ms, raw read %.2f ms, ratio %.2f (target 2)\n",
                  records, search, raw, search / raw);
  }
  benchmark::Shutdown();
  return 0;
}
