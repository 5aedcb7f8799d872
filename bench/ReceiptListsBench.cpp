// A year of 50,000 receipts: the annual, monthly and quarterly summaries, the
// unpaid list and the statistics chart's month totals, each one whole pass
// over the year file, against a raw sequential read of the same file in the
// same run.
#include "common/ArchiveFile.h"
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
#include <random>
#include <stdexcept>
#include <vector>

namespace {

constexpr qint64 kReceipts = 50000;
const QString kYear = QStringLiteral("2026");

QTemporaryDir& Dir() {
  static QTemporaryDir dir;
  return dir;
}

QString YearFile() { return domarel::YearFilePath(domarel::ReceiptsSection(), kYear); }
const domarel::RecordLayout& Layout() { return domarel::ReceiptRecord(); }
domarel::DatedTotalFields Fields() { return {Layout().require("Data"), Layout().require("TotRicevuta")}; }

// Synthetic receipts, each dated in the year with a total of either sign.
void WriteYear() {
  domarel::SyntheticRecords::WriteArchive(YearFile(), Layout(), kReceipts);
  domarel::ArchiveFile file(domarel::ArchiveFile::FullPath{YearFile()}, Layout().recordSize());
  domarel::Record r(Layout());
  std::mt19937 rng(14);
  for (qint64 n = 1; n <= kReceipts; ++n) {
    file.read(n, r.bytes());
    const int month = std::uniform_int_distribution<int>(1, 12)(rng);
    const int day = std::uniform_int_distribution<int>(1, 28)(rng);
    const int cents = std::uniform_int_distribution<int>(-20000, 250000)(rng);
    r.setText("Data", QStringLiteral("%1/%2/%3").arg(day, 2, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0')).arg(kYear));
    r.setText("TotRicevuta", domarel::Money::FromCents(cents).ToText(2));
    file.write(n, r.bytes());
  }
  file.close();
}

void Summary(benchmark::State& state, domarel::Period::Kind kind, int index) {
  const domarel::Period period{kind, kYear.toInt(), index};
  std::size_t listed = 0;
  for (auto _ : state) {
    const auto s = domarel::SummarisePeriod(YearFile(), Layout(), Fields(), period, &domarel::ReceiptListLine);
    listed = s.listed.size();
    benchmark::DoNotOptimize(s.total);
  }
  state.counters["listed"] = static_cast<double>(listed);
}

void AnnualSummary(benchmark::State& state) { Summary(state, domarel::Period::Kind::Year, 0); }
void MonthlySummary(benchmark::State& state) { Summary(state, domarel::Period::Kind::Month, 3); }
void QuarterlySummary(benchmark::State& state) { Summary(state, domarel::Period::Kind::Quarter, 2); }

void UnpaidList(benchmark::State& state) {
  const int paid = Layout().require("Saldata");
  std::size_t listed = 0;
  for (auto _ : state) {
    const auto l = domarel::ListArchive(
        YearFile(), Layout(), [paid](const domarel::Record& r) { return r.text(paid) == domarel::kNo; },
        &domarel::ReceiptListLine);
    listed = l.size();
  }
  state.counters["listed"] = static_cast<double>(listed);
}

void ChartTotals(benchmark::State& state) {
  for (auto _ : state) {
    const auto t = domarel::TotalsByMonth(YearFile(), Layout(), Fields(), kYear.toInt());
    benchmark::DoNotOptimize(t.months);
  }
}

void RawRead(benchmark::State& state) {
  const QByteArray path = YearFile().toLocal8Bit();
  std::vector<char> block(256 * 2314);
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.constData(), "rb");
    std::size_t got, sum = 0;
    while ((got = std::fread(block.data(), 1, block.size(), f)) > 0) sum += static_cast<unsigned char>(block[got - 1]);
    std::fclose(f);
    benchmark::DoNotOptimize(sum);
  }
}

BENCHMARK(RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(AnnualSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(MonthlySummary)->Unit(benchmark::kMillisecond);
BENCHMARK(QuarterlySummary)->Unit(benchmark::kMillisecond);
BENCHMARK(UnpaidList)->Unit(benchmark::kMillisecond);
BENCHMARK(ChartTotals)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  domarel::SetProgramFolder(Dir().path());
  WriteYear();
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = domarel::bench::Timings();
  const double raw = t["RawRead"];
  if (raw > 0) {
    std::printf("\n50,000 receipts (%.1f MB): raw read %.1f ms\n", kReceipts * 2314 / 1e6, raw);
    for (const char* name : {"AnnualSummary", "MonthlySummary", "QuarterlySummary", "UnpaidList", "ChartTotals"})
      std::printf("  %-17s %7.1f ms  ratio %.2f\n", name, t[name], t[name] / raw);
  }
  return 0;
}
