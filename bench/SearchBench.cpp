// The picker search: a 100,000-record tenant archive searched with two
// criteria and the sorted list built, against a raw sequential read of the
// same bytes; and the same search on a realistic archive of 5,000 tenants.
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
    domarel::ArchiveFile file(domarel::ArchiveFile::FullPath{Archive(state.range(0))}, layout.recordSize());
    listed = domarel::SearchArchive(file, layout, fields, criteria, domarel::TenantListLine).size();
    file.close();
  }
  state.counters["listed"] = static_cast<double>(listed);
}

void RawRead(benchmark::State& state) {
  QByteArray buffer(1 << 20, '\0');
  for (auto _ : state) {
    std::FILE* f = std::fopen(Archive(state.range(0)).toLocal8Bit().constData(), "rb");
    while (std::fread(buffer.data(), 1, buffer.size(), f) > 0) {
    }
    std::fclose(f);
  }
}

BENCHMARK(Search)->Arg(100000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(RawRead)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Archive(100000);
  Archive(5000);
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double search = domarel::bench::Timings()["Search/100000"], raw = domarel::bench::Timings()["RawRead/100000"];
  if (search > 0 && raw > 0)
    std::printf("\n100,000 tenants, two criteria: search and sorted list %.1f ms, raw read %.1f ms, ratio %.2f; "
                "5,000 tenants: %.1f ms\n",
                search, raw, search / raw, domarel::bench::Timings()["Search/5000"]);
  benchmark::Shutdown();
  return 0;
}
