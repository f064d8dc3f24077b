// The calculations on in-memory boxes, the number text operations, and for each calculation its
// floor: the same arithmetic on doubles with one from_chars per box read and one to_chars per box
// written, which no implementation can undercut.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "bench/ratio_report.h"
#include "calc/attenuator.h"

namespace {

using velnor::Box;
using velnor::MemoryFormFields;

// The least a box can be: characters in place.
struct FloorBox {
  // Thirty-two characters hold any shortest to_chars text of a double, so writing allocates
  // nothing.
  std::array<char, 32> text{};
  std::size_t size = 0;

  explicit FloorBox(std::string_view initial = "") { write(initial); }
  // string_view::copy stops at the array's 32 characters, so a longer text is cut rather than
  // overrun; size records how many were kept.
  void write(std::string_view value) { size = value.copy(text.data(), text.size()); }
  // An empty or unreadable text leaves from_chars failing and value at 0, so an empty box reads as
  // 0.
  double number() const {
    double value = 0;
    std::from_chars(text.data(), text.data() + size, value);
    return value;
  }
  // No terminating nul is written; size bounds every later read instead.
  void writeNumber(double value) {
    size = static_cast<std::size_t>(
        std::to_chars(text.data(), text.data() + text.size(), value).ptr - text.data());
  }
};

// 292.436 × 100 = 29243.6, rounds to 29244, and is divided back to 292.44; std::round sends halves
// away from zero.
double RoundFloor(double value) {
  return std::round(value * 100) / 100;
}

// Traced for 3 dB and Z0 50: k ≈ 1.4125 and q ≈ 5.848, so R1 ≈ 292.40; s ≈ 1.9953 and R2 = 50 ×
// 0.4976 / 1.4125 ≈ 17.61.
void SolveFloor(FloorBox& dB, FloorBox& z0, FloorBox& r1, FloorBox& r2, FloorBox& r3) {
  // The limit is applied by rewriting the text, so every later read of dB sees 40.
  if (dB.number() > 40) {
    dB.write("40");
  }
  double d = dB.number();
  const double k = std::pow(10.0, d / 20);
  const double q = (k + 1) / (k - 1);
  double z = z0.number();
  r1.writeNumber(z * q);
  // dB and Z0 are read again instead of reusing d and z, so the floor pays one from_chars for each
  // box read.
  d = dB.number();
  z = z0.number();
  const double s = std::pow(10.0, d / 10);
  r2.writeNumber(z * ((s - 1) * 0.5) / std::pow(s, 0.5));
  // Rounding goes through the boxes: each result is read back, rounded and rewritten.
  r1.writeNumber(RoundFloor(r1.number()));
  r2.writeNumber(RoundFloor(r2.number()));
  // R3 takes R1's rounded value by reading R1, because the pad's two shunts are equal.
  r3.writeNumber(r1.number());
}

// With R1 300, R2 18, R3 300 and Z0 50: p = 42.857 and q = 60.857, so Zin ≈ 50.59 and the loss is
// 20·log10(p/q) ≈ −3.05.
void SolveMineFloor(FloorBox& z0, FloorBox& r1, FloorBox& r2, FloorBox& r3, FloorBox& zin,
                    FloorBox& loss) {
  const double output = r3.number();
  const double z = z0.number();
  const double p = z * output / (z + output);
  const double q = p + r2.number();
  const double input = r1.number();
  zin.writeNumber(q * input / (q + input));
  zin.writeNumber(RoundFloor(zin.number()));
  // −20·ln(q/p)/ln 10 equals 20·log10(p/q), which is negative whenever R2 makes q exceed p.
  loss.writeNumber(std::log(1 / (p / q)) * -20 / std::log(10.0));
  loss.writeNumber(RoundFloor(loss.number()));
}

struct Network {
  const char* dB;
  const char* r1;
  const char* r2;
  const char* r3;
};
constexpr Network kInitial{"3", "300", "18", "300"};
// These are the 40 dB design's rounded results, so the SolveMine cases analyse that designed pad.
constexpr Network kDesign40{"40", "51.01", "2499.75", "51.01"};

// Z0 is 50 in every case, and Zin and Loss start empty.
MemoryFormFields Boxes(const Network& network) {
  return {{Box::dB, network.dB}, {Box::Z0, "50"}, {Box::R1, network.r1}, {Box::R2, network.r2},
          {Box::R3, network.r3}, {Box::Zin, ""},  {Box::Loss, ""}};
}

// The same fields serve every iteration. Both inputs are 40 dB or less, so Solve rewrites the same
// texts each time and the work stays the same.
void Solve(benchmark::State& state, Network network) {
  MemoryFormFields fields = Boxes(network);
  for (auto _ : state) {
    velnor::Solve(fields);
    benchmark::ClobberMemory();
  }
}

void SolveMine(benchmark::State& state, Network network) {
  MemoryFormFields fields = Boxes(network);
  for (auto _ : state) {
    velnor::SolveMine(fields);
    benchmark::ClobberMemory();
  }
}

void SolveFloor(benchmark::State& state, Network network) {
  // R1 to R3 start empty, because this calculation only writes them.
  FloorBox dB(network.dB), z0("50"), r1, r2, r3;
  for (auto _ : state) {
    SolveFloor(dB, z0, r1, r2, r3);
    benchmark::DoNotOptimize(r3);
    benchmark::ClobberMemory();
  }
}

void SolveMineFloor(benchmark::State& state, Network network) {
  FloorBox z0("50"), r1(network.r1), r2(network.r2), r3(network.r3), zin, loss;
  for (auto _ : state) {
    SolveMineFloor(z0, r1, r2, r3, zin, loss);
    benchmark::DoNotOptimize(loss);
    benchmark::ClobberMemory();
  }
}

// main pairs each benchmark with its floor by these names, such as "Solve/initial".
BENCHMARK_CAPTURE(Solve, initial, kInitial);
BENCHMARK_CAPTURE(SolveFloor, initial, kInitial);
BENCHMARK_CAPTURE(Solve, design40dB, kDesign40);
BENCHMARK_CAPTURE(SolveFloor, design40dB, kDesign40);
BENCHMARK_CAPTURE(SolveMine, initial, kInitial);
BENCHMARK_CAPTURE(SolveMineFloor, initial, kInitial);
BENCHMARK_CAPTURE(SolveMine, design40dB, kDesign40);
BENCHMARK_CAPTURE(SolveMineFloor, design40dB, kDesign40);

// The number text operations on what the boxes typically hold, each beside its own floor.
constexpr std::array<std::string_view, 4> kTexts{"50", "292.4", "2499.75", "150.48426621951186"};
constexpr std::array<double, 4> kValues{50, 292.4, 150.48426621951186, -3.0474184152049};

template <typename Read>
void ReadTexts(benchmark::State& state, Read read) {
  for (auto _ : state) {
    for (std::string_view text : kTexts) {
      benchmark::DoNotOptimize(read(text));
    }
  }
}

// from_chars reads only a '.' decimal mark and no units; on failure it leaves 0.
double FromChars(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The lambda passes the text alone, which passing the function by name could not do for a call
// that uses the function's remaining parameter defaults or overloads.
void StrictNumber(benchmark::State& state) {
  ReadTexts(state, [](std::string_view text) { return velnor::StrictNumber(text); });
}
void LeadingNumber(benchmark::State& state) {
  ReadTexts(state, [](std::string_view text) { return velnor::LeadingNumber(text); });
}
void ReadFloor(benchmark::State& state) {
  ReadTexts(state, FromChars);
}

void NumberText(benchmark::State& state) {
  for (auto _ : state) {
    for (double value : kValues) {
      benchmark::DoNotOptimize(velnor::NumberText(value));
    }
  }
}

// One buffer serves every write, whereas NumberText returns a new text for each value.
void WriteFloor(benchmark::State& state) {
  std::array<char, 32> text;
  for (auto _ : state) {
    for (double value : kValues) {
      benchmark::DoNotOptimize(std::to_chars(text.data(), text.data() + text.size(), value));
    }
    benchmark::ClobberMemory();
  }
}

// No comparison in main lists RoundTo, so only its time is reported.
void RoundTo(benchmark::State& state) {
  for (auto _ : state) {
    for (double value : kValues) {
      benchmark::DoNotOptimize(velnor::RoundTo(value, 2));
    }
  }
}

// A text that is no number, refused by the strict read as a top box refuses it.
void Refusal(benchmark::State& state) {
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(velnor::StrictNumber("abc"));
    } catch (const velnor::CalcError& error) {
      benchmark::DoNotOptimize(error.kind());
    }
  }
}

// A thousand characters pasted into a resistor box: a value and a long description after it.
void LongPaste(benchmark::State& state) {
  // The omega makes the text other than plain ASCII.
  std::string text = "4.7 k\u03a9, 1%, ";
  while (text.size() < 1000) {
    text += "metal film, 0.25 W, ";
  }
  // The resize cuts the last repeat, possibly mid-word, so the text is exactly 1000 bytes.
  text.resize(1000);
  for (auto _ : state) {
    benchmark::DoNotOptimize(velnor::LeadingNumber(text));
  }
}

BENCHMARK(StrictNumber);
BENCHMARK(LeadingNumber);
BENCHMARK(Refusal);
BENCHMARK(LongPaste);
BENCHMARK(ReadFloor);
BENCHMARK(NumberText);
BENCHMARK(WriteFloor);
BENCHMARK(RoundTo);

}  // namespace

int main(int argc, char** argv) {
  // The four calculations may take at most twice their floor's median. The read and write pairs
  // have 0, so only their ratio is printed.
  return velnor::bench::RunWithRatios(argc, argv,
                                      {{"Solve/initial", "SolveFloor/initial", 2.0},
                                       {"Solve/design40dB", "SolveFloor/design40dB", 2.0},
                                       {"SolveMine/initial", "SolveMineFloor/initial", 2.0},
                                       {"SolveMine/design40dB", "SolveMineFloor/design40dB", 2.0},
                                       {"StrictNumber", "ReadFloor", 0},
                                       {"LeadingNumber", "ReadFloor", 0},
                                       {"NumberText", "WriteFloor", 0}});
}
