#pragma once
// What the benchmarks share: a console reporter that keeps each run's time,
// so a benchmark can print ratios between runs of the same process. With
// repetitions it keeps the fastest, the figure least disturbed by whatever
// else the machine runs; both sides of a ratio are taken the same way.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include <map>
#include <string>
#include <vector>

namespace domarel::bench {

// The raw figures the ratios are taken against. A sequential read of a whole
// file in 1 MiB blocks:
inline void RawRead(const QString& path) {
  static std::vector<char> buffer(1 << 20);
  std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "rb");
  std::size_t got, sum = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) sum += static_cast<unsigned char>(buffer[got - 1]);
  std::fclose(f);
  benchmark::DoNotOptimize(sum);
}

inline void RawReadOfFile(benchmark::State& state, const QString& path) {
  for (auto _ : state) RawRead(path);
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

// A pass and its floor (the raw read or write of the same bytes) run
// alternately, pairs times after one of each to warm up, the floor first in
// one pair and the pass first in the next, so that both see the same load of
// the machine and the disk. The ratio is the median of the pairs' ratios,
// each pass against the floor run next to it; the times are the medians of
// each side, in milliseconds. beforeFloor, when given, runs untimed before
// every floor (to remove what the last one wrote, say).
struct Paired {
  double pass = 0;
  double floor = 0;
  double ratio = 0;
  int pairs = 0;
};

inline Paired Alternate(int pairs, const std::function<void()>& pass, const std::function<void()>& floor,
                        const std::function<void()>& beforeFloor = {}) {
  using Clock = std::chrono::steady_clock;
  const auto timed = [](const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  const auto timedFloor = [&] {
    if (beforeFloor) beforeFloor();
    return timed(floor);
  };
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  };
  timedFloor();
  timed(pass);
  std::vector<double> passes, floors, ratios;
  for (int i = 0; i < pairs; ++i) {
    double p, f;
    if (i % 2 == 0) {
      f = timedFloor();
      p = timed(pass);
    } else {
      p = timed(pass);
      f = timedFloor();
    }
    passes.push_back(p);
    floors.push_back(f);
    ratios.push_back(p / f);
  }
  return {median(passes), median(floors), median(ratios), pairs};
}

// The paired figures of a benchmark's alternations, by a name it gives.
inline std::map<std::string, Paired>& PairedTimings() {
  static std::map<std::string, Paired> figures;
  return figures;
}

// Runs Alternate as a benchmark of one iteration: the state's time is the
// whole alternation, the counters the medians.
inline Paired AlternateInBenchmark(benchmark::State& state, int pairs, const std::function<void()>& pass,
                                   const std::function<void()>& floor, const std::function<void()>& beforeFloor = {}) {
  Paired figures;
  for (auto _ : state) figures = Alternate(pairs, pass, floor, beforeFloor);
  state.counters["pass_ms"] = figures.pass;
  state.counters["floor_ms"] = figures.floor;
  state.counters["ratio"] = figures.ratio;
  return figures;
}

// How a paired ratio names its floor in the printed figures.
inline std::string PairedFloor(const Paired& p, const char* floor) {
  return "median of " + std::to_string(p.pairs) + " pairs, each against the " + floor + " run next to it";
}

// A count with its thousands separated: "200,000".
inline std::string Thousands(long long n) {
  std::string digits = std::to_string(n);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// A pass paired with its raw read at a smaller and a larger size: each
// size's times and ratio with the cost of one record, then how much the cost
// of a record grows from the smaller size to the larger (the raw read's own
// growth beside it, to tell the machine's drift from the pass's).
struct SizedPass {
  long long records;
  Paired figures;
};
inline void PrintGrowth(const char* pass, const char* records, const SizedPass& small, const SizedPass& large,
                        double ratioTarget, double growthTarget) {
  for (const SizedPass* s : {&small, &large})
    std::printf("  %-16s %9s %s: %7.1f ms, raw read %6.1f ms, ratio %.2f (target %.0f); %.2f us a record, raw read "
                "%.2f us\n",
                pass, Thousands(s->records).c_str(), records, s->figures.pass, s->figures.floor, s->figures.ratio,
                ratioTarget, 1000 * s->figures.pass / s->records, 1000 * s->figures.floor / s->records);
  const auto perRecord = [](const SizedPass& s, double ms) { return ms / s.records; };
  const double growth = perRecord(large, large.figures.pass) / perRecord(small, small.figures.pass);
  const double floorGrowth = perRecord(large, large.figures.floor) / perRecord(small, small.figures.floor);
  std::printf("  %-16s cost a record at %s against %s: ratio %.2f (target %.2f; raw read %.2f)\n", pass,
              Thousands(large.records).c_str(), Thousands(small.records).c_str(), growth, growthTarget, floorGrowth);
}

}  // namespace domarel::bench
