// The deadline schedule's reads: the imminent check that runs at every
// showing of the page and the monthly view's fill and sort, over a year file
// of 50,000 deadlines, each against a raw read of the same bytes in the same
// run; the payments-to-make list over 50,000 and 200,000 deadlines, each
// alternated with a raw read of its file; and the check over a realistic
// year of 3,000 deadlines. The payments-to-make list also runs over a year
// of 200,000 deadlines of one flat, whose lines share their reason, property
// and parties.
#include "deadlines/DeadlineExports.h"
#include "deadlines/DeadlinePage.h"
#include "deadlines/DeadlineSearch.h"
#include "common/ArchiveFile.h"
#include "common/ListSearch.h"
#include "deadlines/DeadlineRules.h"
#include "common/Clock.h"
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "common/Platform.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

// A year file of count deadlines spread over the year, written once.
QString YearFile(const char* year, qint64 count) {
  const QString path = Folder().filePath(QString::fromLatin1(year) + QStringLiteral(".sca"));
  if (!QFile::exists(path)) domarel::SyntheticRecords::WriteArchive(path, domarel::DeadlineRecord(), count);
  return path;
}

constexpr qint64 kDeadlines = 50000;
constexpr qint64 kLargeDeadlines = 200000;

const QString& Large() {
  static const QString path = YearFile("2030", kDeadlines);
  return path;
}

// A year four times larger, for the growth of the lists.
const QString& Larger() {
  static const QString path = YearFile("2032", kLargeDeadlines);
  return path;
}
const QString& FileOf(qint64 deadlines) { return deadlines == kLargeDeadlines ? Larger() : Large(); }

// A year of 200,000 deadlines of one flat: the same reason, property, tenant
// and landlord on every line, but for one deadline in sixteen whose reason,
// property or tenant has one letter changed at a place of its own; the dates
// and times are the generator's.
const QString& OneFlat() {
  static const QString path = [] {
    const QString p = Folder().filePath(QStringLiteral("2034.sca"));
    const domarel::RecordLayout& layout = domarel::DeadlineRecord();
    domarel::SyntheticRecords gen;
    gen.setYear(2034);
    std::mt19937 rng(2034);
    const char* const fields[] = {"Causale", "DescrizioneImmobile", "Conduttore"};
    const QString values[] = {QStringLiteral("Rata canone di locazione mensile"),
                              QStringLiteral("Appartamento in Via Garibaldi 12"),
                              QStringLiteral("Bianchi Giovanna Maria Luisa")};
    domarel::Record record(layout);
    QFile file(p);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    // Written in pieces of 256 records, as the other year files are, so that
    // the raw reads of both compare.
    QByteArray bytes;
    for (qint64 i = 0; i < kLargeDeadlines; ++i) {
      gen.fill(record);
      for (int f = 0; f < 3; ++f) record.setText(fields[f], values[f]);
      record.setText("Locatore", QStringLiteral("Rossi Mario"));
      if (rng() % 16 == 0) {
        const int f = static_cast<int>(rng() % 3);
        QString changed = values[f];
        changed[static_cast<qsizetype>(rng() % changed.size())] = QChar(u'A' + static_cast<char16_t>(rng() % 26));
        record.setText(fields[f], changed);
      }
      bytes += record.bytes();
      if ((i + 1) % 256 == 0 || i + 1 == kLargeDeadlines) {
        if (file.write(bytes) != bytes.size()) std::abort();
        bytes.clear();
      }
    }
    if (!file.flush()) std::abort();
    return p;
  }();
  return path;
}

void BM_RawRead50k(benchmark::State& state) {
  qint64 bytes = 0;
  for (auto _ : state) {
    QFile file(Large());
    file.open(QIODevice::ReadOnly);
    while (!file.atEnd()) bytes += file.read(1 << 20).size();
  }
  benchmark::DoNotOptimize(bytes);
}

// On the first day of the next year nothing is imminent: every record is read.
void BM_ImminentCheck50k(benchmark::State& state) {
  int present = 0;
  for (auto _ : state)
    present += domarel::CheckImminentDeadlines(Large(), QDate(2031, 1, 1)) == domarel::ImminentSignal::Present;
  benchmark::DoNotOptimize(present);
}

void BM_ImminentCheckRealYear(benchmark::State& state) {
  const QString path = YearFile("2029", 3000);
  int present = 0;
  for (auto _ : state)
    present += domarel::CheckImminentDeadlines(path, QDate(2030, 1, 1)) == domarel::ImminentSignal::Present;
  benchmark::DoNotOptimize(present);
}

// The monthly view of March over the large file, as the page's month button
// opens it: the dialog made, then its selection, grid and sort. The year
// files lie in the program folder.
int MarchRows(int year) {
  domarel::SetProgramFolder(Folder().path());
  domarel::TfrmExpMensili view(nullptr, QDate(year, 3, 15));
  view.fillGrid();
  domarel::SetProgramFolder(QString());
  return view.grdRecords->model()->rowCount();
}

void BM_MonthlyViewFillAndSort50k(benchmark::State& state) {
  int rows = 0;
  for (auto _ : state) rows = MarchRows(2030);
  state.counters["rows"] = rows;
}

void BM_MonthlyViewRealYear(benchmark::State& state) {
  int rows = 0;
  for (auto _ : state) rows = MarchRows(2029);
  state.counters["rows"] = rows;
}

// The search with two criteria (the month in the date, a letter of the
// tenant) and its sorted list, as Cerca builds it.
std::size_t Search(const QString& path) {
  const domarel::PickerSpec& spec = domarel::DeadlineSearchSpec();
  const domarel::RecordLayout& layout = domarel::DeadlineRecord();
  std::vector<int> fields;
  for (const auto& c : spec.criteria) fields.push_back(layout.require(c.field));
  std::vector<QString> criteria(10);
  criteria[0] = QStringLiteral("/03/");
  criteria[2] = QStringLiteral("a");
  domarel::ArchiveFile file(domarel::ArchiveFile::FullPath{path}, layout.recordSize());
  const auto listed = domarel::SearchArchive(file, layout, fields, criteria, spec.listLine);
  file.close();
  return listed.size();
}

void BM_Search50k(benchmark::State& state) {
  std::size_t listed = 0;
  for (auto _ : state) listed = Search(Large());
  state.counters["listed"] = static_cast<double>(listed);
}

void BM_SearchRealYear(benchmark::State& state) {
  std::size_t listed = 0;
  for (auto _ : state) listed = Search(YearFile("2029", 3000));
  state.counters["listed"] = static_cast<double>(listed);
}

// Each list alternated with a raw read of its file.
constexpr int kPairs = 15;

// The payments to make, as their list fills when shown, over the year at
// path, alternated with a raw read of its file; the figures kept by name.
void PairToPayList(benchmark::State& state, const std::string& name, const QString& path) {
  std::size_t listed = 0;
  domarel::bench::PairedTimings()[name] = domarel::bench::AlternateInBenchmark(
      state, kPairs,
      [&] {
        domarel::ListedLines l;
        domarel::ListDeadlinesInState(path, domarel::kToPay, l);
        listed = l.size();
      },
      [&path] { domarel::bench::RawRead(path); });
  state.counters["listed"] = static_cast<double>(listed);
}

// Over the year of state.range(0) deadlines.
void BM_ToPayList(benchmark::State& state) {
  PairToPayList(state, "ToPayList/" + std::to_string(state.range(0)), FileOf(state.range(0)));
}

// Over the year of one flat.
void BM_ToPayListOneFlat(benchmark::State& state) { PairToPayList(state, "ToPayListOneFlat", OneFlat()); }

void BM_ToPayListRealYear(benchmark::State& state) {
  std::size_t listed = 0;
  for (auto _ : state) {
    domarel::ListedLines l;
    domarel::ListDeadlinesInState(YearFile("2029", 3000), domarel::kToPay, l);
    listed = l.size();
  }
  state.counters["listed"] = static_cast<double>(listed);
}

// The payments-to-make dialog as the card's button opens it over the large
// file: made, shown with its list filled, and closed.
void BM_ToPayDialogShown50k(benchmark::State& state) {
  int rows = 0;
  for (auto _ : state) {
    domarel::TfrmConfermati dialog(nullptr);
    dialog.setArchivePath(Large());
    dialog.show();
    QApplication::processEvents();
    rows = dialog.lstRecords->count();
    dialog.hide();
  }
  state.counters["rows"] = rows;
}

// Showing the deadline page over a realistic current year: the start panel
// and the imminent check, as the user waits for it.
void BM_ShowPageRealYear(benchmark::State& state) {
  domarel::SetProgramFolder(Folder().path());
  const QString year = QStringLiteral("%1").arg(domarel::Today().year(), 4, 10, QChar(u'0'));
  const QString current = Folder().filePath(year + QStringLiteral(".sca"));
  QFile::remove(current);
  domarel::SyntheticRecords::WriteArchive(current, domarel::DeadlineRecord(), 3000);
  domarel::TfrmScadenzario page;
  page.resize(1366, 768);
  for (auto _ : state) {
    page.show();
    QApplication::processEvents();
    page.hide();
  }
  domarel::SetProgramFolder(QString());
}

BENCHMARK(BM_RawRead50k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImminentCheck50k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImminentCheckRealYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthlyViewFillAndSort50k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthlyViewRealYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search50k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchRealYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToPayList)->Arg(kDeadlines)->Arg(kLargeDeadlines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToPayListOneFlat)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToPayListRealYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToPayDialogShown50k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowPageRealYear)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Large();  // the files are written before anything is timed
  Larger();
  OneFlat();
  YearFile("2029", 3000);
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = domarel::bench::Timings();
  const double raw = t["BM_RawRead50k"];
  if (raw > 0) {
    std::printf("50,000 deadlines: imminent check %.2f ms, raw read %.2f ms, ratio %.2f\n",
                t["BM_ImminentCheck50k"], raw, t["BM_ImminentCheck50k"] / raw);
    std::printf("50,000 deadlines: monthly view fill and sort %.2f ms, raw read %.2f ms, ratio %.2f\n",
                t["BM_MonthlyViewFillAndSort50k"], raw, t["BM_MonthlyViewFillAndSort50k"] / raw);
    std::printf("50,000 deadlines: search with two criteria and sorted list %.2f ms, ratio %.2f\n", t["BM_Search50k"],
                t["BM_Search50k"] / raw);
    std::printf("50,000 deadlines: payments-to-make dialog shown with its list %.2f ms, ratio %.2f\n",
                t["BM_ToPayDialogShown50k"], t["BM_ToPayDialogShown50k"] / raw);
  }
  auto& paired = domarel::bench::PairedTimings();
  const auto small = paired.find("ToPayList/" + std::to_string(kDeadlines));
  const auto large = paired.find("ToPayList/" + std::to_string(kLargeDeadlines));
  if (small != paired.end() && large != paired.end()) {
    std::printf("Payments-to-make list, alternated with a raw read of its year file (ratios: %s):\n",
                domarel::bench::PairedFloor(small->second, "raw read").c_str());
    domarel::bench::PrintGrowth("ToPayList", "deadlines", {kDeadlines, small->second},
                                {kLargeDeadlines, large->second}, 3, 1.3);
  }
  if (const auto flat = paired.find("ToPayListOneFlat"); flat != paired.end())
    std::printf("  %-16s %9s deadlines of one flat: %7.1f ms, raw read %6.1f ms, ratio %.2f (target 3)\n", "ToPayList",
                domarel::bench::Thousands(kLargeDeadlines).c_str(), flat->second.pass, flat->second.floor,
                flat->second.ratio);
  return 0;
}
