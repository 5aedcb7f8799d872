// The deeds archive: a 20,000-deed archive searched with two criteria against
// a raw sequential read of the same file; 10,000 deeds exported against a raw
// write of as many bytes through a temporary file and a rename.
#include "common/ArchiveFile.h"
#include "common/ListSearch.h"
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "deeds/DeedDialogs.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// One temporary folder shared by every benchmark and by main, created on the first call and
// removed with its contents when the static is destroyed at exit; the archives, the export file
// and the raw file all live in it.
QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

// The 20,000-deed search archive sits beside, not in place of, the program folder's deed file that
// the export dialog reads.
QString SearchArchivePath() { return Folder().filePath(QStringLiteral("Atti_20000.pro")); }

// Bytes of the export file, which main measures before the runs so the raw write moves as many
// bytes; it stays 0 until then.
qint64& ExportBytes() {
  static qint64 bytes = 0;
  return bytes;
}

void BM_DeedSearch(benchmark::State& state) {
  const auto& layout = domarel::DeedRecord();
  const std::vector<int> fields = {layout.require("Primo"), layout.require("DataSti")};
  const std::vector<QString> criteria = {QStringLiteral("ro"), QStringLiteral("20")};
  std::size_t listed = 0;
  for (auto _ : state) {
    // The archive is opened and closed inside each iteration, so every pass pays for the open; the
    // record size comes from the layout.
    domarel::ArchiveFile file(domarel::ArchiveFile::FullPath{SearchArchivePath()}, layout.recordSize());
    listed = domarel::SearchArchive(file, layout, fields, criteria, domarel::deeds::DeedListLine).size();
    file.close();
  }
  // The last pass's line count, so a search that matched nothing shows 0 listed instead of passing
  // for a fast one.
  state.counters["listed"] = static_cast<double>(listed);
}

void BM_DeedRawRead(benchmark::State& state) { domarel::bench::RawReadOfFile(state, SearchArchivePath()); }

// Each iteration builds a new dialog and refills its grid, timing the whole pass; a failed write
// marks the benchmark as errored.
void BM_DeedExport(benchmark::State& state) {
  for (auto _ : state) {
    domarel::deeds::TfrmExpAtti dialog(nullptr);
    dialog.fillGrid();
    if (!dialog.writeFile()) state.SkipWithError("export failed");
  }
}

void BM_DeedExportRawWrite(benchmark::State& state) {
  domarel::bench::RawWriteThroughRename(state, Folder().filePath(QStringLiteral("raw.xls")), ExportBytes());
}

BENCHMARK(BM_DeedSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeedRawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeedExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeedExportRawWrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Offscreen is used only when no platform is set, so the dialogs can be built without a display.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  domarel::SetProgramFolder(Folder().path());
  // The search archive is written first, then the program folder's deed file of 10,000 deeds,
  // which the export dialog and the size probe below read.
  domarel::SyntheticRecords::WriteArchive(SearchArchivePath(), domarel::DeedRecord(), 20000);
  domarel::SyntheticRecords::WriteArchive(domarel::ProgramPath(QString::fromLatin1(domarel::kDeedFile)),
                                          domarel::DeedRecord(), 10000);
  {
    // One untimed export before the runs, only to learn the size of the export file.
    domarel::deeds::TfrmExpAtti dialog(nullptr);
    dialog.fillGrid();
    dialog.writeFile();
    ExportBytes() = QFileInfo(domarel::ProgramPath(QStringLiteral("Atti.xls"))).size();
  }
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = domarel::bench::Timings();
  // A ratio of two timings, or 0.0 when either is missing or zero: a search of 30 ms against a raw
  // read of 10 ms prints 3.00.
  const auto ratio = [&t](const char* a, const char* b) { return t[a] > 0 && t[b] > 0 ? t[a] / t[b] : 0.0; };
  std::printf("\nDeed search, 20,000 deeds, two criteria: %.1f ms, raw read %.1f ms, ratio %.2f\n", t["BM_DeedSearch"],
              t["BM_DeedRawRead"], ratio("BM_DeedSearch", "BM_DeedRawRead"));
  std::printf("Deed export, 10,000 deeds (%.1f MB): %.1f ms, raw write through rename %.1f ms, ratio %.2f\n",
              ExportBytes() / 1e6, t["BM_DeedExport"], t["BM_DeedExportRawWrite"],
              ratio("BM_DeedExport", "BM_DeedExportRawWrite"));
  benchmark::Shutdown();
  // The program folder is cleared before the temporary folder is removed at exit.
  domarel::SetProgramFolder(QString());
  return 0;
}
