// Time from process start to the first paint, and peak resident memory, of the calculator window
// and of two floors of the same size, a bare widget and a bare widget with one line of text, on
// each platform named (default: offscreen). Medians of alternating runs; prints the ratios
// against the targets: first paint at most 1.25 times, peak memory at most 1.15 times the floor's.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double milliseconds = 0;
  int width = 0;
  int height = 0;
  long peakKiB = 0;
};

// Starts the probe and reads its one line; the clock is read just before the process is made.
bool RunProbe(const std::string& probe, const std::string& platform,
              const std::vector<std::string>& arguments, Sample& sample) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<std::string> words{probe};
  words.insert(words.end(), arguments.begin(), arguments.end());
  words.push_back("-platform");
  words.push_back(platform);
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now().time_since_epoch();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, probe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return false;
  }
  std::string line;
  char buffer[256];
  ssize_t got = 0;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
    line.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  long long paintedAt = 0;
  if (std::sscanf(line.c_str(), "%lld %d %d %ld", &paintedAt, &sample.width, &sample.height,
                  &sample.peakKiB) != 4) {
    return false;
  }
  sample.milliseconds =
      (paintedAt - std::chrono::duration_cast<std::chrono::nanoseconds>(start).count()) / 1e6;
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const std::string self = argv[0];
  const std::string probe = self.substr(0, self.rfind('/') + 1) + "velnor_startup_probe";
  std::vector<std::string> platforms(argv + 1, argv + argc);
  if (platforms.empty()) {
    platforms.push_back("offscreen");
  }
  constexpr int kRuns = 21;
  int failures = 0;
  for (const std::string& platform : platforms) {
    Sample calculator;
    if (!RunProbe(probe, platform, {"calculator"}, calculator)) {
      std::printf("%s: the probe did not report a first paint\n", platform.c_str());
      ++failures;
      continue;
    }
    // The calculator, a bare widget of its size, and that widget with one line of text.
    const std::string width = std::to_string(calculator.width);
    const std::string height = std::to_string(calculator.height);
    const std::vector<std::vector<std::string>> variants{
        {"calculator"}, {"bare", width, height}, {"text", width, height}};
    std::vector<std::vector<double>> times(variants.size()), memory(variants.size());
    for (int run = 0; run < kRuns && failures == 0; ++run) {
      for (std::size_t v = 0; v < variants.size(); ++v) {
        Sample sample;
        if (!RunProbe(probe, platform, variants[v], sample)) {
          ++failures;
          break;
        }
        times[v].push_back(sample.milliseconds);
        memory[v].push_back(static_cast<double>(sample.peakKiB));
      }
    }
    if (failures != 0) {
      std::printf("%s: a probe did not report a first paint\n", platform.c_str());
      continue;
    }
    std::printf("%s, %dx%d, median of %d runs each:\n", platform.c_str(), calculator.width,
                calculator.height, kRuns);
    const double time = Median(times[0]), peak = Median(memory[0]);
    std::printf("  %-26s first paint %7.1f ms   peak memory %7.0f KiB\n", "calculator", time, peak);
    const char* floors[] = {"", "bare widget", "bare widget with one text"};
    for (std::size_t v = 1; v < variants.size(); ++v) {
      const double floorTime = Median(times[v]), floorPeak = Median(memory[v]);
      const double timeRatio = time / floorTime, peakRatio = peak / floorPeak;
      std::printf(
          "  %-26s first paint %7.1f ms   peak memory %7.0f KiB   ratios %.2f %s, %.2f %s\n",
          floors[v], floorTime, floorPeak, timeRatio, timeRatio <= 1.25 ? "met" : "MISSED",
          peakRatio, peakRatio <= 1.15 ? "met" : "MISSED");
    }
  }
  return failures == 0 ? 0 : 1;
}
