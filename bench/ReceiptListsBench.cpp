// A year of 50,000 receipts: the annual, monthly and quarterly summaries, the
// unpaid list and the statistics chart's month totals, each one whole pass
// over the year file, alternated with a raw sequential read of the same file
// and compared with it pair by pair; and the annual summary over a year of
// 200,000 receipts too, so that its cost per receipt shows whether it grows
// with the year.
#include "common/ArchiveFile.h"
#include "common/ListSearch.h"
#include "common/PeriodSummary.h"
#include "common/ProgramFolder.h"
#include "common/RecordLayouts.h"
#include "common/SyntheticRecords.h"
#include "receipts/PaymentLists.h"
#include "receipts/YearSection.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// The two years: the year of the benchmark's size and a year four times larger.
constexpr qint64 kReceipts = 50000;
constexpr qint64 kLargeReceipts = 200000;
const QString kYear = QStringLiteral("2026");
const QString kLargeYear = QStringLiteral("2027");

QTemporaryDir& Dir() {
  static QTemporaryDir dir;
  return dir;
}

QString YearFile(const QString& year = kYear) { return domarel::YearFilePath(domarel::ReceiptsSection(), year); }
const QString& YearOf(qint64 receipts) { return receipts == kLargeReceipts ? kLargeYear : kYear; }
const domarel::RecordLayout& Layout() { return domarel::ReceiptRecord(); }
domarel::DatedTotalFields Fields() { return {Layout().require("Data"), Layout().require("TotRicevuta")}; }

// Synthetic receipts of the year, each with its total.
void WriteYear(const QString& year, qint64 receipts) {
  domarel::SyntheticRecords::WriteArchive(YearFile(year), Layout(), receipts);
}

// The passes, each building what its dialog shows.
std::size_t Summary(domarel::Period::Kind kind, int index, const QString& year = kYear) {
  const domarel::Period period{kind, year.toInt(), index};
  const auto s = domarel::SummarisePeriod(YearFile(year), Fields(), period, domarel::ReceiptLineFormat());
  benchmark::DoNotOptimize(s.total);
  return static_cast<std::size_t>(s.listed.size());
}

std::size_t Unpaid() {
  const domarel::FieldEquals unpaid(Layout(), Layout().require("Saldata"), domarel::kNo);
  return static_cast<std::size_t>(
      domarel::ListArchive(
          YearFile(), [&unpaid](const domarel::Record& r) { return unpaid.in(r); }, domarel::ReceiptLineFormat())
          .size());
}

void ChartPass() {
  const auto t = domarel::TotalsByMonth(YearFile(), Layout(), Fields(), kYear.toInt());
  benchmark::DoNotOptimize(t.months);
}

// Each pass alternated with the raw read.
constexpr int kPairs = 15;
// The passes over the benchmark's year only.
constexpr const char* kPasses[] = {"MonthlySummary", "QuarterlySummary", "UnpaidList", "ChartTotals"};

void Alternated(benchmark::State& state, const std::string& name, const std::function<std::size_t()>& pass,
                const QString& year = kYear) {
  std::size_t listed = 0;
  const QString path = YearFile(year);
  domarel::bench::PairedTimings()[name] = domarel::bench::AlternateInBenchmark(
      state, kPairs, [&] { listed = pass(); }, [&path] { domarel::bench::RawRead(path); });
  state.counters["listed"] = static_cast<double>(listed);
}

// The annual summary of the year of state.range(0) receipts.
void AnnualSummary(benchmark::State& state) {
  const QString& year = YearOf(state.range(0));
  Alternated(state, "AnnualSummary/" + std::to_string(state.range(0)),
             [&year] { return Summary(domarel::Period::Kind::Year, 0, year); }, year);
}
void MonthlySummary(benchmark::State& state) {
  Alternated(state, "MonthlySummary", [] { return Summary(domarel::Period::Kind::Month, 3); });
}
void QuarterlySummary(benchmark::State& state) {
  Alternated(state, "QuarterlySummary", [] { return Summary(domarel::Period::Kind::Quarter, 2); });
}
void UnpaidList(benchmark::State& state) { Alternated(state, "UnpaidList", &Unpaid); }
void ChartTotals(benchmark::State& state) {
  Alternated(state, "ChartTotals", [] {
    ChartPass();
    return std::size_t{0};
  });
}

BENCHMARK(AnnualSummary)->Arg(kReceipts)->Arg(kLargeReceipts)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MonthlySummary)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(QuarterlySummary)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(UnpaidList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ChartTotals)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  domarel::SetProgramFolder(Dir().path());
  WriteYear(kYear, kReceipts);
  WriteYear(kLargeYear, kLargeReceipts);
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& figures = domarel::bench::PairedTimings();
  if (!figures.empty()) {
    std::printf("\nReceipts, each pass alternated with a raw read of its year file (ratios: %s):\n",
                domarel::bench::PairedFloor(figures.begin()->second, "raw read").c_str());
    const auto annual = figures.find("AnnualSummary/" + std::to_string(kReceipts));
    const auto large = figures.find("AnnualSummary/" + std::to_string(kLargeReceipts));
    if (annual != figures.end() && large != figures.end())
      domarel::bench::PrintGrowth("AnnualSummary", "receipts", {kReceipts, annual->second},
                                  {kLargeReceipts, large->second}, 3, 1.3);
    for (const char* name : kPasses)
      if (const auto it = figures.find(name); it != figures.end())
        std::printf("  %-16s %9s receipts: %7.1f ms, raw read %6.1f ms, ratio %.2f\n", name,
                    domarel::bench::Thousands(kReceipts).c_str(), it->second.pass, it->second.floor, it->second.ratio);
  }
  return 0;
}
