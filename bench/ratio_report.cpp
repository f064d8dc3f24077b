/*
 * Runs the registered benchmarks, collects each one's median real time, then prints one row per
 * comparison. MedianReporter fills its map while RunSpecifiedBenchmarks runs, and RunWithRatios
 * reads the map only after that call returns. A comparison is skipped when a benchmark it names
 * did not run. With a floor, the row shows a ratio of medians; without one, the measured median is
 * checked against an absolute limit in microseconds.
 */
#include "bench/ratio_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace velnor::bench {
namespace {

// The console report, remembering each benchmark's median real time in nanoseconds.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Over several repetitions only the "median" aggregate row is kept. With one repetition, the
      // single iteration row is kept.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
        // Converts from the run's unit to nanoseconds: 2.5 µs gives 2.5 × 1e9 / 1e6 = 2500 ns.
        nanoseconds[run.run_name.str()] = run.GetAdjustedRealTime() *
                                          benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                          benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
  }
  std::map<std::string, double> nanoseconds;
};

}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<Comparison>& comparisons) {
  std::vector<char*> arguments(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=5";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  // The flags go right after the program name, so the same flags given later on the command line
  // override them. Both strings must outlive Initialize, which reads through these pointers.
  arguments.insert(arguments.begin() + 1, {repetitions.data(), aggregates.data()});
  int count = static_cast<int>(arguments.size());
  // Initialize removes the flags it recognises and lowers count to match.
  benchmark::Initialize(&count, arguments.data());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\n%-24s %14s %14s %8s %8s\n", "benchmark", "median", "floor", "ratio", "target");
  for (const Comparison& c : comparisons) {
    const auto measured = reporter.nanoseconds.find(c.measured);
    if (measured == reporter.nanoseconds.end()) {
      continue;  // filtered out on the command line
    }
    // Without a floor, the median is converted to microseconds and compared with most as an
    // absolute limit.
    if (c.floor.empty()) {
      const double micro = measured->second / 1000;
      std::printf("%-24s %11.2f us %14s %8s %5.0f us %s\n", c.measured.c_str(), micro, "", "",
                  c.most, micro <= c.most ? "met" : "MISSED");
      continue;
    }
    const auto floor = reporter.nanoseconds.find(c.floor);
    if (floor == reporter.nanoseconds.end()) {
      continue;
    }
    // A median of 120 ns against a 60 ns floor gives 2.00, which meets a target of 2.0.
    const double ratio = measured->second / floor->second;
    std::printf("%-24s %11.1f ns %11.1f ns %8.2f", c.measured.c_str(), measured->second,
                floor->second, ratio);
    // A most of 0 prints the ratio with no verdict.
    if (c.most > 0) {
      std::printf(" %7.2fx %s", c.most, ratio <= c.most ? "met" : "MISSED");
    }
    std::printf("\n");
  }
  return 0;
}

}  // namespace velnor::bench
