// Writing the letter documents with every input 2,000 characters long:
// composing the repairs letter from its text and writing it through a
// temporary file and a rename, against the same write of the same bytes
// alone, paired in one run; and the fill and preparation of the printed
// letter with the longest body.
#include "common/IniFile.h"
#include "letters/LetterKind.h"
#include "letters/LetterRendering.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}

// A 2,000-character value with accented letters, a brace and a line break.
QString Value(const QString& control) {
  static QHash<QString, QString> values;
  auto it = values.find(control);
  if (it == values.end()) {
    QString v = control + QStringLiteral(" Perr\u00e8 {citt\u00e0} \u20ac 1.200,00\nNicol\u00f2 ");
    while (v.size() < 2000) v += v;
    it = values.insert(control, v.left(2000));
  }
  return *it;
}

const domarel::LetterKind& Kind(const char* token) { return *domarel::FindLetterKind(QString::fromLatin1(token)); }
QString Path(const char* token) { return Folder().filePath(QString::fromLatin1(Kind(token).fileName)); }

double& PairedRatio(const char* token) {
  static QHash<QString, double> ratios;
  return ratios[QString::fromLatin1(token)];
}

void Paired(benchmark::State& state, const char* token) {
  using Clock = std::chrono::steady_clock;
  Clock::duration composed{}, written{};
  for (auto _ : state) {
    const auto start = Clock::now();
    const domarel::RtfDocument doc = domarel::ComposeLetterRtf(Kind(token), Value);
    doc.save(Path(token));
    const auto middle = Clock::now();
    if (!domarel::WriteFileAtomically(Path(token), doc.bytes())) state.SkipWithError("write failed");
    composed += middle - start;
    written += Clock::now() - middle;
  }
  PairedRatio(token) = std::chrono::duration<double>(composed).count() / std::chrono::duration<double>(written).count();
  state.counters["ratio"] = PairedRatio(token);
}

void BM_PairedRiparazioni(benchmark::State& state) { Paired(state, "riparazioni"); }
void BM_PairedLocazione(benchmark::State& state) { Paired(state, "locazione"); }

void BM_ComposeOnlyRiparazioni(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(domarel::ComposeLetterRtf(Kind("riparazioni"), Value).bytes().size());
}

// The printed letter: filled from the page's inputs and laid out into pages.
void BM_FillAndPrepareRiparazioni(benchmark::State& state) {
  for (auto _ : state) {
    const domarel::report::Report r = domarel::FillLetterReport(Kind("riparazioni"), Value);
    benchmark::DoNotOptimize(r.prepare().pages.size());
  }
}

void BM_FillAndPrepareLocazione(benchmark::State& state) {
  for (auto _ : state) {
    const domarel::report::Report r = domarel::FillLetterReport(Kind("locazione"), Value);
    benchmark::DoNotOptimize(r.prepare().pages.size());
  }
}

BENCHMARK(BM_PairedRiparazioni)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PairedLocazione)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_FillAndPrepareLocazione)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeOnlyRiparazioni)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillAndPrepareRiparazioni)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nRepairs letter, %lld bytes: paired compose and write against write alone, ratio %.2f (target 1.5)\n",
              static_cast<long long>(domarel::ComposeLetterRtf(Kind("riparazioni"), Value).bytes().size()),
              PairedRatio("riparazioni"));
  std::printf("Letting communication, %lld bytes: paired compose and write against write alone, ratio %.2f (target 1.5)\n",
              static_cast<long long>(domarel::ComposeLetterRtf(Kind("locazione"), Value).bytes().size()),
              PairedRatio("locazione"));
  benchmark::Shutdown();
  return 0;
}
