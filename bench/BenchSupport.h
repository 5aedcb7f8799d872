#pragma once
// What the benchmarks share: a console reporter that keeps each run's time,
// so a benchmark can print ratios between runs of the same process.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace domarel::bench {

// Milliseconds (as reported) by benchmark name, filled as runs finish.
inline std::map<std::string, double>& Timings() {
  static std::map<std::string, double> timings;
  return timings;
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) Timings()[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace domarel::bench
