// A year of 50,000 receipts: the annual, monthly and quarterly summaries, the
// unpaid list and the statistics chart's month totals, each one whole pass
// over the year file, alternated with a raw sequential read of the same file
// and compared with it pair by pair.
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
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>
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

// Synthetic receipts, each dated in the year with a total of either sign,
// dated in memory and written back whole (a record saved one at a time goes
// through the journal and waits on the disk).
void WriteYear() {
  domarel::SyntheticRecords::WriteArchive(YearFile(), Layout(), kReceipts);
  QFile file(YearFile());
  if (!file.open(QIODevice::ReadWrite)) throw std::runtime_error("year file");
  QByteArray all = file.readAll();
  domarel::Record r(Layout());
  std::mt19937 rng(14);
  for (qint64 n = 0; n < kReceipts; ++n) {
    char* at = all.data() + n * Layout().recordSize();
    r.bytes() = QByteArray(at, Layout().recordSize());
    const int month = std::uniform_int_distribution<int>(1, 12)(rng);
    const int day = std::uniform_int_distribution<int>(1, 28)(rng);
    const int cents = std::uniform_int_distribution<int>(-20000, 250000)(rng);
    r.setText("Data", QStringLiteral("%1/%2/%3").arg(day, 2, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0')).arg(kYear));
    r.setText("TotRicevuta", domarel::Money::FromCents(cents).ToText(2));
    std::copy_n(r.bytes().constData(), Layout().recordSize(), at);
  }
  if (!file.seek(0) || file.write(all) != all.size()) throw std::runtime_error("year file");
}

// The passes, each building what its dialog shows.
std::size_t Summary(domarel::Period::Kind kind, int index) {
  const domarel::Period period{kind, kYear.toInt(), index};
  const auto s = domarel::SummarisePeriod(YearFile(), Fields(), period, domarel::ReceiptLineFormat());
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

void RawRead() {
  const QByteArray path = YearFile().toLocal8Bit();
  static std::vector<char> block(256 * 2314);
  std::FILE* f = std::fopen(path.constData(), "rb");
  std::size_t got, sum = 0;
  while ((got = std::fread(block.data(), 1, block.size(), f)) > 0) sum += static_cast<unsigned char>(block[got - 1]);
  std::fclose(f);
  benchmark::DoNotOptimize(sum);
}

// Each pass alternated with the raw read.
constexpr int kPairs = 15;
constexpr const char* kPasses[] = {"AnnualSummary", "MonthlySummary", "QuarterlySummary", "UnpaidList", "ChartTotals"};

void Alternated(benchmark::State& state, const char* name, const std::function<std::size_t()>& pass) {
  std::size_t listed = 0;
  domarel::bench::PairedTimings()[name] =
      domarel::bench::AlternateInBenchmark(state, kPairs, [&] { listed = pass(); }, &RawRead);
  state.counters["listed"] = static_cast<double>(listed);
}

void AnnualSummary(benchmark::State& state) {
  Alternated(state, "AnnualSummary", [] { return Summary(domarel::Period::Kind::Year, 0); });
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

BENCHMARK(AnnualSummary)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MonthlySummary)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(QuarterlySummary)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(UnpaidList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ChartTotals)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  domarel::SetProgramFolder(Dir().path());
  WriteYear();
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& figures = domarel::bench::PairedTimings();
  if (!figures.empty()) {
    std::printf("\n50,000 receipts (%.1f MB), each pass alternated with a raw read of the file (ratios: %s):\n",
                kReceipts * 2314 / 1e6, domarel::bench::PairedFloor(figures.begin()->second, "raw read").c_str());
    for (const char* name : kPasses)
      if (const auto it = figures.find(name); it != figures.end())
        std::printf("  %-17s %7.1f ms, raw read %5.1f ms, ratio %.2f%s\n", name, it->second.pass, it->second.floor,
                    it->second.ratio, std::string_view(name) == "AnnualSummary" ? " (target 3)" : "");
  }
  return 0;
}
