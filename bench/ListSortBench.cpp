// The sort of a list, as every search, list and summary of the program sorts
// its lines: 200,000 lines of 120 bytes whose lines share long beginnings
// (one flat, one reason on every line) or are mostly equal with a few that
// branch off at scattered bytes, each alternated with the sort of as many
// random lines of the same length and compared with it pair by pair.
#include "common/ListSearch.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 200000;
constexpr int kLength = 120;
constexpr int kPairs = 15;

std::mt19937& Random() {
  static std::mt19937 rng(20261213);
  return rng;
}
char Letter() { return static_cast<char>('A' + std::uniform_int_distribution<int>(0, 25)(Random())); }
QString Text(const std::string& bytes) { return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())); }

domarel::ListedLines Listed(const std::vector<std::string>& lines) {
  domarel::ListedLines listed;
  listed.reserve(static_cast<qsizetype>(lines.size()));
  qint64 n = 0;
  for (const auto& line : lines) listed.add(Text(line), ++n);
  return listed;
}

// Letters throughout.
domarel::ListedLines RandomLines() {
  std::vector<std::string> lines(kLines, std::string(kLength, ' '));
  for (auto& line : lines) std::generate(line.begin(), line.end(), Letter);
  return Listed(lines);
}

// One beginning of 100 bytes on every line, then 20 letters of its own.
domarel::ListedLines SharedBeginnings() {
  std::string head(kLength - 20, ' ');
  std::generate(head.begin(), head.end(), Letter);
  std::vector<std::string> lines(kLines, head);
  for (auto& line : lines)
    for (int i = 0; i < 20; ++i) line += Letter();
  return Listed(lines);
}

// One line, and one line in eight branching off it at a byte of its own.
domarel::ListedLines MostlyEqual() {
  std::string base(kLength, ' ');
  std::generate(base.begin(), base.end(), Letter);
  std::vector<std::string> lines(kLines, base);
  std::uniform_int_distribution<int> at(0, kLength - 1), which(0, 7);
  for (auto& line : lines)
    if (which(Random()) == 0) line[static_cast<std::size_t>(at(Random()))] = Letter();
  return Listed(lines);
}

double SortTime(const domarel::ListedLines& unsorted) {
  domarel::ListedLines lines(unsorted);  // untimed
  const auto start = std::chrono::steady_clock::now();
  lines.sort();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::map<std::string, domarel::bench::Paired>& Figures() {
  static std::map<std::string, domarel::bench::Paired> figures;
  return figures;
}

// The case's sort against the random lines' sort, alternately, each on a
// fresh copy of its unsorted list.
void Compare(benchmark::State& state, const char* name, const domarel::ListedLines& lines) {
  static const domarel::ListedLines random = RandomLines();
  for (auto _ : state) {
    std::vector<double> cases, randoms, ratios;
    SortTime(lines);
    SortTime(random);
    for (int i = 0; i < kPairs; ++i) {
      double c, r;
      if (i % 2 == 0) {
        r = SortTime(random);
        c = SortTime(lines);
      } else {
        c = SortTime(lines);
        r = SortTime(random);
      }
      cases.push_back(c);
      randoms.push_back(r);
      ratios.push_back(c / r);
    }
    const auto median = [](std::vector<double> v) {
      std::sort(v.begin(), v.end());
      return v[v.size() / 2];
    };
    Figures()[name] = {median(cases), median(randoms), median(ratios), kPairs};
    state.counters["case_ms"] = median(cases);
    state.counters["random_ms"] = median(randoms);
  }
}

void BM_SortSharedBeginnings(benchmark::State& state) { Compare(state, "shared beginnings", SharedBeginnings()); }
void BM_SortMostlyEqual(benchmark::State& state) { Compare(state, "mostly equal, scattered branches", MostlyEqual()); }

BENCHMARK(BM_SortSharedBeginnings)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortMostlyEqual)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("List sort, 200,000 lines of 120 bytes, alternated with the sort of as many random lines (%s):\n",
              domarel::bench::PairedFloor({0, 0, 0, kPairs}, "random sort").c_str());
  for (const auto& [name, f] : Figures())
    std::printf("  list sort, %-32s %6.1f ms, random lines %6.1f ms, ratio %.2f (target 3)\n", name.c_str(), f.pass,
                f.floor, f.ratio);
  return 0;
}
