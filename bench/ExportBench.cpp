// Exporting 10,000 landlords to the spreadsheet file: the dialog reads the
// archive into its grid, builds the page and writes it through a temporary
// file and a rename. Alternated with a raw sequential write of as many bytes
// into a new file, with and without forcing them to disk (the rename commit
// forces its file to disk), and compared with it pair by pair.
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
#include <stdexcept>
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

// The pass a user waits for: the dialog opened, its grid filled from the
// archive and the file written through a temporary file and a rename.
void OpenFillAndExport() {
  domarel::TfrmExpLocatori dialog(nullptr);
  dialog.fillGrid();
  if (!dialog.writeFile()) throw std::runtime_error("export failed");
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

// A raw sequential write of as many bytes into a new file, as the export
// writes its temporary file. A file truncated and written again would cost
// about as much as one forced to disk: a file system such as ext4 writes out
// a file rewritten in place when it is closed. The last raw file is removed
// before each write, outside its time.
const QByteArray& RawPath() {
  static const QByteArray path = Folder().filePath(QStringLiteral("raw.bin")).toLocal8Bit();
  return path;
}

void RemoveRawFile() { std::remove(RawPath().constData()); }

void RawWrite(bool synced) {
  static const QByteArray buffer(ExportBytes(), 'x');
  std::FILE* f = std::fopen(RawPath().constData(), "wb");
  std::fwrite(buffer.constData(), 1, static_cast<std::size_t>(buffer.size()), f);
  std::fflush(f);
  if (synced) ::fsync(fileno(f));
  std::fclose(f);
}

constexpr int kPairs = 15;

void BM_OpenFillAndExportAgainstRawWrite(benchmark::State& state) {
  domarel::bench::PairedTimings()["write"] = domarel::bench::AlternateInBenchmark(
      state, kPairs, &OpenFillAndExport, [] { RawWrite(false); }, &RemoveRawFile);
}

void BM_OpenFillAndExportAgainstSyncedRawWrite(benchmark::State& state) {
  domarel::bench::PairedTimings()["synced write"] = domarel::bench::AlternateInBenchmark(
      state, kPairs, &OpenFillAndExport, [] { RawWrite(true); }, &RemoveRawFile);
}

BENCHMARK(BM_FillGridOnly)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFilledGrid)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFillAndExportAgainstRawWrite)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFillAndExportAgainstSyncedRawWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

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
  const auto& raw = domarel::bench::PairedTimings()["write"];
  const auto& synced = domarel::bench::PairedTimings()["synced write"];
  if (raw.pairs > 0 && synced.pairs > 0)
    std::printf(
        "10000 landlords, %.1f MB file: open, fill and export %.1f ms (fill %.1f, export %.1f); raw write to a new "
        "file %.2f ms, ratio %.2f; raw write to a new file forced to disk %.2f ms, ratio %.2f (target 4); ratios: %s\n",
        ExportBytes() / 1e6, synced.pass, t["BM_FillGridOnly"], t["BM_ExportFilledGrid"], raw.floor, raw.ratio,
        synced.floor, synced.ratio, domarel::bench::PairedFloor(synced, "raw write").c_str());
  benchmark::Shutdown();
  domarel::SetProgramFolder(QString());
  return 0;
}
