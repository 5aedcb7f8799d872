// Exporting 10,000 landlords to the spreadsheet file: the dialog reads the
// archive into its grid, builds the page and writes it through a temporary
// file and a rename. Compared in the same run with a raw sequential write of
// as many bytes, with and without forcing them to disk (the rename commit
// forces its file to disk).
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "registries/Exports.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

namespace {

constexpr qint64 kRecords = 10000;

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

qint64& ExportBytes() {
  static qint64 bytes = 0;
  return bytes;
}

void BM_OpenFillAndExport(benchmark::State& state) {
  for (auto _ : state) {
    domarel::TfrmExpLocatori dialog(nullptr);
    dialog.fillGrid();
    if (!dialog.writeFile()) state.SkipWithError("export failed");
  }
  ExportBytes() = QFileInfo(domarel::ProgramPath(QStringLiteral("Locatori.xls"))).size();
  state.SetBytesProcessed(state.iterations() * ExportBytes());
}

void BM_FillGridOnly(benchmark::State& state) {
  for (auto _ : state) {
    domarel::TfrmExpLocatori dialog(nullptr);
    dialog.fillGrid();
    benchmark::DoNotOptimize(dialog.grid()->rowCount());
  }
}

void BM_ExportFilledGrid(benchmark::State& state) {
  domarel::TfrmExpLocatori dialog(nullptr);
  dialog.fillGrid();
  for (auto _ : state)
    if (!dialog.writeFile()) state.SkipWithError("export failed");
}

void RawWrite(benchmark::State& state, bool synced) {
  const QByteArray buffer(ExportBytes(), 'x');
  const QByteArray path = Folder().filePath(QStringLiteral("raw.bin")).toLocal8Bit();
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.constData(), "wb");
    std::fwrite(buffer.constData(), 1, static_cast<std::size_t>(buffer.size()), f);
    std::fflush(f);
    if (synced) ::fsync(fileno(f));
    std::fclose(f);
  }
  state.SetBytesProcessed(state.iterations() * buffer.size());
}

void BM_RawSequentialWrite(benchmark::State& state) { RawWrite(state, false); }
void BM_RawSequentialWriteSynced(benchmark::State& state) { RawWrite(state, true); }

BENCHMARK(BM_OpenFillAndExport)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillGridOnly)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFilledGrid)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSequentialWrite)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSequentialWriteSynced)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  domarel::SetProgramFolder(Folder().path());
  domarel::SyntheticRecords::WriteArchive(Folder().filePath(QString::fromLatin1(domarel::kLandlordFile)),
                                          domarel::LandlordRecord(), kRecords);
  {
    // Size the raw writes like the export file, whatever the filter runs.
    domarel::TfrmExpLocatori dialog(nullptr);
    dialog.fillGrid();
    dialog.writeFile();
    ExportBytes() = QFileInfo(domarel::ProgramPath(QStringLiteral("Locatori.xls"))).size();
  }
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = domarel::bench::Timings();
  const double all = t["BM_OpenFillAndExport"];
  const double raw = t["BM_RawSequentialWrite"];
  const double synced = t["BM_RawSequentialWriteSynced"];
  if (all > 0 && raw > 0 && synced > 0)
    std::printf(
        "10000 landlords, %.1f MB file: open, fill and export %.1f ms (fill %.1f, export %.1f); raw write %.2f ms, "
        "ratio %.2f; raw write forced to disk %.2f ms, ratio %.2f (target 4)\n",
        ExportBytes() / 1e6, all, t["BM_FillGridOnly"], t["BM_ExportFilledGrid"], raw, all / raw, synced,
        all / synced);
  benchmark::Shutdown();
  domarel::SetProgramFolder(QString());
  return 0;
}
