// The F24 ELIDE archive: a 100,000-form archive searched with two criteria
// against a raw sequential read of the same file; 10,000 forms exported
// against a raw write of as many bytes through a temporary file and a
// rename; the official form filled, prepared and written as PDF, with the
// three print pages prepared, against a raw write of the same PDF bytes
// through a temporary file and a rename.
#include "common/ArchiveFile.h"
#include "common/ListSearch.h"
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "common/report/ReportOutput.h"
#include "f24/F24Data.h"
#include "f24/F24Dialogs.h"
#include "f24/tests/F24Fixture.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// One temporary folder for every benchmark and for main, created on the first call and removed
// with its contents when the static is destroyed at exit; it becomes the program folder, so the
// export file and the PDF land in it too.
QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

// The 100,000-form search archive is kept apart from the program folder's 10,000-form file, which
// the export dialog reads.
QString SearchArchivePath() { return Folder().filePath(QStringLiteral("F24_100000.pro")); }

// The raw file is placed in the shared folder, under a name of its own for each comparison, so it
// never overwrites the export or the PDF.
void RawWriteThroughRename(benchmark::State& state, const QString& name, qint64 bytes) {
  domarel::bench::RawWriteThroughRename(state, Folder().filePath(name), bytes);
}

void BM_F24Search(benchmark::State& state) {
  const auto& layout = domarel::F24ElideRecord();
  const std::vector<int> fields = {layout.require("CognomeCont"), layout.require("AnnoRif01")};
  const std::vector<QString> criteria = {QStringLiteral("ro"), QStringLiteral("2024")};
  std::size_t listed = 0;
  for (auto _ : state) {
    // Opening and closing inside the loop makes each pass pay for the open, as a search from the
    // dialog would; the layout's record size sets the stride of the reads.
    domarel::ArchiveFile file(domarel::ArchiveFile::FullPath{SearchArchivePath()}, layout.recordSize());
    listed = domarel::SearchArchive(file, layout, fields, criteria, domarel::f24::F24ListLine).size();
    file.close();
  }
  // The line count from the last pass, so a pair of criteria that matches nothing shows 0 instead
  // of a fast search.
  state.counters["listed"] = static_cast<double>(listed);
}

void BM_F24RawRead(benchmark::State& state) { domarel::bench::RawReadOfFile(state, SearchArchivePath()); }

// Size of the export file, set by main before the runs; it is 0 until then, and the raw write
// moves that many bytes.
qint64& ExportBytes() {
  static qint64 bytes = 0;
  return bytes;
}

// A new dialog per iteration, so the timed pass includes filling the grid from the archive as well
// as writing the file.
void BM_F24Export(benchmark::State& state) {
  for (auto _ : state) {
    domarel::f24::TfrmExpF24 dialog(nullptr);
    dialog.fillGrid();
    if (!dialog.writeFile()) state.SkipWithError("export failed");
  }
}

void BM_F24ExportRawWrite(benchmark::State& state) { RawWriteThroughRename(state, QStringLiteral("raw.xls"), ExportBytes()); }

// Size of the PDF that main writes once before the runs; the raw PDF write moves that many bytes.
qint64& PdfBytes() {
  static qint64 bytes = 0;
  return bytes;
}

// The card's PDF written to its file.
void WriteF24Pdf(const domarel::f24::F24CardTexts& card) {
  using namespace domarel::f24;
  // The PDF template's report is filled with that template's copy suffixes and written to the same
  // program-folder file on every call, each call overwriting the last.
  domarel::report::Report pdf = F24Report(F24Template::Pdf);
  FillF24Report(pdf, F24CopySuffixes(F24Template::Pdf), true, card);
  domarel::report::ExportReportPdf(pdf, domarel::ProgramPath(kF24PdfFile));
}

// The card's print pages laid out.
void PrepareF24PrintPages(const domarel::f24::F24CardTexts& card) {
  using namespace domarel::f24;
  domarel::report::Report print = F24Report(F24Template::Print);
  FillF24Report(print, F24CopySuffixes(F24Template::Print), false, card);
  // Only the page count of the prepared layout is kept, and DoNotOptimize stops the layout from
  // being dropped as unused.
  benchmark::DoNotOptimize(print.prepare().pages.size());
}

void BM_F24PdfAndPrintPages(benchmark::State& state) {
  // The filled card is built once, outside the loop, so only filling, preparing and writing are
  // timed.
  const domarel::f24::F24CardTexts card = domarel::f24::testing::FilledCard();
  for (auto _ : state) {
    WriteF24Pdf(card);
    PrepareF24PrintPages(card);
  }
}

// The parts of it.
void BM_F24PdfOnly(benchmark::State& state) {
  const domarel::f24::F24CardTexts card = domarel::f24::testing::FilledCard();
  for (auto _ : state) WriteF24Pdf(card);
}

void BM_F24PrintPagesOnly(benchmark::State& state) {
  const domarel::f24::F24CardTexts card = domarel::f24::testing::FilledCard();
  for (auto _ : state) PrepareF24PrintPages(card);
}

void BM_F24PdfRawWrite(benchmark::State& state) { RawWriteThroughRename(state, QStringLiteral("raw.pdf"), PdfBytes()); }

BENCHMARK(BM_F24Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F24RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F24Export)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F24ExportRawWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F24PdfAndPrintPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F24PdfOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F24PrintPagesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F24PdfRawWrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Offscreen is used only when no platform is set, so dialogs and reports can be built without a
  // display.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  domarel::SetProgramFolder(Folder().path());
  domarel::SyntheticRecords::WriteArchive(SearchArchivePath(), domarel::F24ElideRecord(), 100000);
  domarel::SyntheticRecords::WriteArchive(domarel::ProgramPath(QString::fromLatin1(domarel::kF24ElideFile)),
                                          domarel::F24ElideRecord(), 10000);
  {
    // Untimed passes before the runs, only to measure the export file and the PDF, whose sizes the
    // raw writes then copy.
    domarel::f24::TfrmExpF24 dialog(nullptr);
    dialog.fillGrid();
    dialog.writeFile();
    ExportBytes() = QFileInfo(domarel::ProgramPath(QStringLiteral("Versamenti.xls"))).size();
    domarel::report::Report pdf = domarel::f24::F24Report(domarel::f24::F24Template::Pdf);
    domarel::f24::FillF24Report(pdf, {QString()}, true, domarel::f24::testing::FilledCard());
    domarel::report::ExportReportPdf(pdf, domarel::ProgramPath(domarel::f24::kF24PdfFile));
    PdfBytes() = QFileInfo(domarel::ProgramPath(domarel::f24::kF24PdfFile)).size();
  }
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = domarel::bench::Timings();
  // A ratio of two timings, or 0.0 when either is missing or zero: an export of 90 ms against a
  // raw write of 30 ms prints 3.00.
  const auto ratio = [&t](const char* a, const char* b) { return t[a] > 0 && t[b] > 0 ? t[a] / t[b] : 0.0; };
  std::printf("\nF24 search, 100,000 forms, two criteria: %.1f ms, raw read %.1f ms, ratio %.2f\n", t["BM_F24Search"],
              t["BM_F24RawRead"], ratio("BM_F24Search", "BM_F24RawRead"));
  std::printf("F24 export, 10,000 forms (%.1f MB): %.1f ms, raw write through rename %.1f ms, ratio %.2f\n",
              ExportBytes() / 1e6, t["BM_F24Export"], t["BM_F24ExportRawWrite"],
              ratio("BM_F24Export", "BM_F24ExportRawWrite"));
  // The PDF size is printed as a whole byte count, since a single form's file is small.
  std::printf("F24 form: fill, prepare and write the PDF (%lld bytes) and prepare the print pages %.2f ms, raw write "
              "through rename %.2f ms, ratio %.2f\n",
              static_cast<long long>(PdfBytes()), t["BM_F24PdfAndPrintPages"], t["BM_F24PdfRawWrite"],
              ratio("BM_F24PdfAndPrintPages", "BM_F24PdfRawWrite"));
  benchmark::Shutdown();
  // The program folder is cleared before the temporary folder is removed at exit.
  domarel::SetProgramFolder(QString());
  return 0;
}
