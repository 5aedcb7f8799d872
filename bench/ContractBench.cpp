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

BENCHMARK(BM_ComposeAndWriteTransitorio)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteFileAtomicallySameBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  domarel::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = domarel::bench::Timings();
  const double all = t["BM_ComposeAndWriteTransitorio"];
  const double write = t["BM_WriteFileAtomicallySameBytes"];
  if (all > 0 && write > 0)
    std::printf(
        "\nTransitory document, %lld bytes: compose and write %.1f us, write alone %.1f us, ratio %.2f (target 1.5); "
        "compose alone %.1f us\n",
        static_cast<long long>(domarel::ComposeContractDocument(Transitorio(), Value).bytes().size()), all, write,
        all / write, t["BM_ComposeOnly"]);
  benchmark::Shutdown();
  return 0;
}
