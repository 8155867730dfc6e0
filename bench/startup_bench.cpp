// Start-up: the game started as a player starts it, from a folder of its own
// with the default data set, ten times a case, each start ended (as a
// termination request ends it) a second after its first frame:
//   startup/headless  no display: from exec to the first present;
//   startup/display   under an Xvfb of its own (1280x1024, no graphics
//                     processor): from exec to the first frame on screen,
//                     that is once the display server has taken it.
// The game reports the moment through VELMORA_PRESENT_FD. Counters: rss_mb,
// the game's resident memory a second after its first frame, and peak_mb,
// the most it held until then. The end of the run prints each case's median
// and best next to its target, and the memory under the display against the
// memory headless. --game=<program> starts another build of the game (an
// earlier one, to compare) instead of the one built beside the bench.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSummary.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kStarts = 10;
constexpr auto kSettle = std::chrono::seconds(1);
constexpr int kPresentTimeoutMs = 30000;

struct Target {
  const char* name;
  double ms;
};
constexpr Target kTargets[] = {{"startup/headless", 120}, {"startup/display", 250}};
constexpr double kDisplayMemoryAboveHeadlessMb = 40;

std::string g_folder;       // the game and its data
std::string g_display;      // ":N" of our Xvfb, empty when it did not start
pid_t g_xvfb = -1;
std::map<std::string, std::vector<double>> g_rss, g_peak;  // MB a start, by case

int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// The "Vm...:" lines of /proc/<pid>/status, in MB.
double StatusMb(pid_t pid, const char* key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const size_t keyLength = std::strlen(key);
  while (std::getline(status, line)) {
    if (line.compare(0, keyLength, key) == 0) return std::strtod(line.c_str() + keyLength, nullptr) / 1024.0;
  }
  return 0;
}

// The environment we run in, less what would change where the game shows its
// frames or whom it reports to, plus the given entries.
std::vector<std::string> GameEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "SDL_VIDEODRIVER" || name == "VELMORA_PRESENT_FD")
      continue;
    entries.push_back(text);
  }
  entries.insert(entries.end(), extra.begin(), extra.end());
  return entries;
}

struct Start {
  bool ok = false;
  double ms = 0;
  double rssMb = 0;
  double peakMb = 0;
};

// One start of the game in g_folder; display empty: headless.
Start StartGame(const std::string& display) {
  Start start;
  int report[2];
  if (pipe(report) != 0) return start;
  std::vector<std::string> extra{"VELMORA_PRESENT_FD=" + std::to_string(report[1])};
  if (!display.empty()) extra.push_back("DISPLAY=" + display);
  const std::vector<std::string> environment = GameEnvironment(extra);
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  const std::string folder = g_folder;
  char program[] = "./Velmora";
  char* argv[] = {program, nullptr};

  const pid_t game = fork();
  if (game == 0) {
    // The clock is read at the exec itself, past what the fork cost: the
    // first line on the pipe.
    close(report[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    if (chdir(folder.c_str()) == 0) {
      char launched[32];
      const int length = std::snprintf(launched, sizeof(launched), "%lld\n", static_cast<long long>(MonotonicNs()));
      if (write(report[1], launched, static_cast<size_t>(length)) == length) execve(program, argv, envp.data());
    }
    _exit(127);
  }
  close(report[1]);
  if (game < 0) {
    close(report[0]);
    return start;
  }
  // The clock at the exec, then the game's reading of it at its first frame.
  std::string lines;
  pollfd wait{report[0], POLLIN, 0};
  const auto complete = [&lines] {
    const size_t first = lines.find('\n');
    return first != std::string::npos && lines.find('\n', first + 1) != std::string::npos;
  };
  while (!complete() && poll(&wait, 1, kPresentTimeoutMs) > 0) {
    char buffer[64];
    const ssize_t got = read(report[0], buffer, sizeof(buffer));
    if (got <= 0) break;
    lines.append(buffer, static_cast<size_t>(got));
  }
  close(report[0]);
  if (complete()) {
    const long long launched = std::strtoll(lines.c_str(), nullptr, 10);
    const long long shown = std::strtoll(lines.c_str() + lines.find('\n') + 1, nullptr, 10);
    start.ok = true;
    start.ms = static_cast<double>(shown - launched) / 1e6;
    std::this_thread::sleep_for(kSettle);
    start.rssMb = StatusMb(game, "VmRSS:");
    start.peakMb = StatusMb(game, "VmHWM:");
  }
  // Ended as logout or Ctrl+C end it; killed when it does not end.
  kill(game, SIGTERM);
  int status = 0;
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (waitpid(game, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(game, SIGKILL);
      waitpid(game, &status, 0);
      start.ok = false;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return start;
}

void Run(benchmark::State& state, const char* name, const std::string& display) {
  if (g_folder.empty()) {
    state.SkipWithError("no game folder");
    return;
  }
  for (auto _ : state) {
    const Start start = StartGame(display);
    if (!start.ok) {
      state.SkipWithError("the game showed no frame, or did not end");
      return;
    }
    state.SetIterationTime(start.ms / 1000.0);
    state.counters["rss_mb"] = start.rssMb;
    state.counters["peak_mb"] = start.peakMb;
    g_rss[name].push_back(start.rssMb);
    g_peak[name].push_back(start.peakMb);
  }
}

void Headless(benchmark::State& state) { Run(state, "startup/headless", ""); }

void Display(benchmark::State& state) {
  if (g_display.empty()) {
    state.SkipWithError("Xvfb did not start");
    return;
  }
  Run(state, "startup/display", g_display);
}

BENCHMARK(Headless)
    ->Name("startup/headless")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kStarts)
    ->ComputeStatistics("min", bench::Min);
BENCHMARK(Display)
    ->Name("startup/display")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kStarts)
    ->ComputeStatistics("min", bench::Min);

// Runs a program to its end; true when it ended well.
bool RunToEnd(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder with the default data set and the game, as scripts/play.sh makes it.
bool MakeGameFolder(const std::string& game) {
  char pattern[] = "/tmp/startup_bench.XXXXXX";
  if (!mkdtemp(pattern)) return false;
  const std::string folder = pattern;
  std::error_code error;
  if (!RunToEnd({VELMORA_MAKE_DEFAULT_DATA, folder}) ||
      !fs::copy_file(game, folder + "/Velmora", error)) {
    fs::remove_all(folder, error);
    return false;
  }
  g_folder = folder;
  return true;
}

// Xvfb on a display number it picks itself; ":N" once it takes clients.
void StartXvfb() {
  int number[2];
  if (pipe(number) != 0) return;
  g_xvfb = fork();
  if (g_xvfb == 0) {
    close(number[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    const std::string fd = std::to_string(number[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(number[1]);
  std::string text;
  pollfd wait{number[0], POLLIN, 0};
  while (text.find('\n') == std::string::npos && poll(&wait, 1, 10000) > 0) {
    char buffer[16];
    const ssize_t got = read(number[0], buffer, sizeof(buffer));
    if (got <= 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  close(number[0]);
  if (text.find('\n') != std::string::npos) g_display = ":" + text.substr(0, text.find('\n'));
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintSummary(const bench::SummaryReporter& summary) {
  std::printf("\n%-20s %12s %12s %10s %14s %14s\n", "case", "median (ms)", "best (ms)", "target", "rss med (MB)",
              "peak med (MB)");
  for (const Target& target : kTargets) {
    // Run names carry the case's settings after its own name.
    double median = 0, best = 0;
    bool ran = false;
    for (const std::string& name : summary.Names()) {
      if (name.rfind(std::string(target.name) + "/", 0) == 0) ran = summary.Times(name, &median, &best);
    }
    if (!ran) continue;
    std::printf("%-20s %12.1f %12.1f %10.0f %14.1f %14.1f  %s\n", target.name, median, best, target.ms,
                Median(g_rss[target.name]), Median(g_peak[target.name]), median <= target.ms ? "ok" : "OVER");
  }
  const auto headless = g_rss.find("startup/headless"), display = g_rss.find("startup/display");
  if (headless != g_rss.end() && display != g_rss.end()) {
    const double above = Median(display->second) - Median(headless->second);
    std::printf("resident under the display: %.1f MB above headless (at most %.0f)  %s\n", above,
                kDisplayMemoryAboveHeadlessMb, above <= kDisplayMemoryAboveHeadlessMb ? "ok" : "OVER");
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string game = VELMORA_GAME;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("--game=", 0) == 0) game = argument.substr(7);
  }
  if (!MakeGameFolder(game)) {
    std::fprintf(stderr, "startup_bench: could not make the game's folder with its data\n");
    return 2;
  }
  StartXvfb();
  bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter);
  benchmark::Shutdown();
  if (g_xvfb > 0) {
    kill(g_xvfb, SIGTERM);
    waitpid(g_xvfb, nullptr, 0);
  }
  std::error_code error;
  fs::remove_all(g_folder, error);
  return 0;
}
