#pragma once
// What the benchmarks share: a console reporter that keeps each run's time,
// so a benchmark can print ratios between runs of the same process. With
// repetitions it keeps the fastest, the figure least disturbed by whatever
// else the machine runs; both sides of a ratio are taken the same way.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <cstdio>

#include <map>
#include <string>

namespace domarel::bench {

// The raw figures the ratios are taken against. A sequential read of a whole
// file in 1 MiB blocks:
inline void RawReadOfFile(benchmark::State& state, const QString& path) {
  QByteArray buffer(1 << 20, '\0');
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "rb");
    while (std::fread(buffer.data(), 1, buffer.size(), f) > 0) {
    }
    std::fclose(f);
  }
}

// A write of as many bytes through a temporary file and a rename, as every
// file the program rewrites whole goes:
inline void RawWriteThroughRename(benchmark::State& state, const QString& path, qint64 bytes) {
  const QByteArray buffer(bytes, 'x');
  for (auto _ : state) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(buffer) != buffer.size() || !file.commit())
      state.SkipWithError("raw write failed");
  }
}

// Milliseconds (as reported) by benchmark name, filled as runs finish: the
// fastest repetition, and each aggregate under its own name.
inline std::map<std::string, double>& Timings() {
  static std::map<std::string, double> timings;
  return timings;
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.error_occurred) continue;
      // An aggregate by its full name: "Compose/repeats:9_median".
      if (run.run_type == Run::RT_Aggregate) {
        Timings()[run.benchmark_name()] = run.GetAdjustedRealTime();
        continue;
      }
      const double ms = run.GetAdjustedRealTime();
      // The name without the repetition count: "Search/5000".
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      auto [it, inserted] = Timings().emplace(name, ms);
      if (!inserted && ms < it->second) it->second = ms;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace domarel::bench
