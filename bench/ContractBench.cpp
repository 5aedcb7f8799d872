// Writing the transitory lease document with every input 250 characters
// long: composing it from its text and writing it through a temporary file
// and a rename, against the same write of the same bytes alone, in one run.
#include "common/IniFile.h"
#include "contracts/ContractDocument.h"
#include "contracts/ContractKind.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

const domarel::ContractKind& Transitorio() {
  return *domarel::FindContractKindByMenuToken(QStringLiteral("transitorio"));
}

// A 250-character value with accented letters, a brace and a line break,
// made once per input as a page holds it.
QString Value(const QString& control) {
  static QHash<QString, QString> values;
  auto it = values.find(control);
  if (it == values.end()) {
    QString v = control + QStringLiteral(" Perr\u00e8 {citt\u00e0}\nNicol\u00f2 ");
    while (v.size() < 250) v += v;
    it = values.insert(control, v.left(250));
  }
  return *it;
}

QString Path() { return Folder().filePath(QStringLiteral("Contratto_locazione_uso_abitativo_transitorio.rtf")); }

void BM_ComposeAndWriteTransitorio(benchmark::State& state) {
  for (auto _ : state) {
    const domarel::RtfDocument doc = domarel::ComposeContractDocument(Transitorio(), Value);
    doc.save(Path());
  }
}

void BM_WriteFileAtomicallySameBytes(benchmark::State& state) {
  const QByteArray bytes = domarel::ComposeContractDocument(Transitorio(), Value).bytes();
  for (auto _ : state)
    if (!domarel::WriteFileAtomically(Path(), bytes)) state.SkipWithError("write failed");
  state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ComposeOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(domarel::ComposeContractDocument(Transitorio(), Value).bytes().size());
}

// Both, one after the other in every iteration, so that the ratio compares
// writes made under the same load of the disk.
double& PairedRatio() {
  static double ratio = 0;
  return ratio;
}

void BM_PairedComposeAndWriteAgainstWrite(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Clock::duration composed{}, written{};
  for (auto _ : state) {
    const auto start = Clock::now();
    const domarel::RtfDocument doc = domarel::ComposeContractDocument(Transitorio(), Value);
    doc.save(Path());
    const auto middle = Clock::now();
    if (!domarel::WriteFileAtomically(Path(), doc.bytes())) state.SkipWithError("write failed");
    composed += middle - start;
    written += Clock::now() - middle;
  }
  PairedRatio() = std::chrono::duration<double>(composed).count() / std::chrono::duration<double>(written).count();
  state.counters["ratio"] = PairedRatio();
}

// The ancillary premises, the termination and the handover report: each
// document composed and written against the raw write of its bytes, paired
// in every iteration; the ratio is the counter.
void BM_PairedKind(benchmark::State& state, const char* menuToken) {
  using Clock = std::chrono::steady_clock;
  const domarel::ContractKind& kind = *domarel::FindContractKindByMenuToken(QString::fromLatin1(menuToken));
  const QString path = Folder().filePath(QString::fromLatin1(kind.fileName));
  Clock::duration composed{}, written{};
  for (auto _ : state) {
    const auto start = Clock::now();
    const domarel::RtfDocument doc = domarel::ComposeContractDocument(kind, Value);
    doc.save(path);
    const auto middle = Clock::now();
    if (!domarel::WriteFileAtomically(path, doc.bytes())) state.SkipWithError("write failed");
    composed += middle - start;
    written += Clock::now() - middle;
  }
  state.counters["ratio"] = std::chrono::duration<double>(composed).count() / std::chrono::duration<double>(written).count();
}
BENCHMARK_CAPTURE(BM_PairedKind, cantina, "cantina")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PairedKind, deposito, "deposito")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PairedKind, autorimessa, "autorimessa")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PairedKind, risoluzione, "risoluzione")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PairedKind, riconsegna, "riconsegna")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PairedKind, turistico, "turistico")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PairedKind, studenti, "studenti")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PairedKind, comodato, "comodato")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PairedKind, azienda, "azienda")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PairedKind, diverso, "diverso")->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The writes wait on the disk, whose time varies from run to run on a shared
// machine: repeated runs, compared by their medians.
BENCHMARK(BM_ComposeAndWriteTransitorio)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(BM_WriteFileAtomicallySameBytes)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(BM_ComposeOnly)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(BM_PairedComposeAndWriteAgainstWrite)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = domarel::bench::Timings();
  const auto median = [&t](const std::string& name) { return t.count(name + "/repeats:9_median") ? t[name + "/repeats:9_median"] : t[name]; };
  const double all = median("BM_ComposeAndWriteTransitorio");
  const double write = median("BM_WriteFileAtomicallySameBytes");
  if (all > 0 && write > 0)
    std::printf(
        "\nTransitory document, %lld bytes, medians: compose and write %.1f us, write alone %.1f us, compose alone "
        "%.1f us; paired in each iteration, compose and write against write alone: ratio %.2f (target 1.5)\n",
        static_cast<long long>(domarel::ComposeContractDocument(Transitorio(), Value).bytes().size()), all, write,
        median("BM_ComposeOnly"), PairedRatio());
  benchmark::Shutdown();
  return 0;
}
