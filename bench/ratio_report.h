#pragma once

#include <string>
#include <vector>

namespace velnor::bench {

// A benchmark's median set against its floor's median (a ratio), or, with no floor, against an
// absolute limit in microseconds. `most` of 0 means no target, only the figure.
struct Comparison {
  std::string measured;
  std::string floor;
  double most;
};

// Runs the registered benchmarks (five repetitions, medians, unless the command line says
// otherwise) and then prints each comparison.
int RunWithRatios(int argc, char** argv, const std::vector<Comparison>& comparisons);

}  // namespace velnor::bench
