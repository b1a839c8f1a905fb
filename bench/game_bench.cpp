// What the whole game costs while the bot plays it. The counters are the figures to read; times are milliseconds.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "playtest/session.h"

namespace {

namespace fs = std::filesystem;
using engine::Drawing;
using engine::Json;

constexpr int kLevels = 10;

/// A new save, which lasts as long as this does.
struct Scratch {
  Scratch() {
    fs::create_directories(folder);
    engine::MuteLog(true);
  }
  ~Scratch() { fs::remove_all(folder); }

  playtest::Options Options(std::string scene, Drawing drawing) const {
    return {.preferences = folder / "preferences.json", .scene = std::move(scene), .drawing = drawing};
  }

  fs::path folder = fs::temp_directory_path() / fmt::format("clawbit-bench-{}", getpid());
};

void ReportFrames(benchmark::State& state, playtest::Session& session) {
  const Json stats = session.Execute("stats");
  const bool drawn = session.options.drawing == Drawing::EveryFrame;
  const Json& times = stats[drawn ? "drawing" : "simulationCpu"];
  for (const char* figure : {"mean", "p99", "max"}) state.counters[figure] = times[figure].get<double>();
  if (!drawn) return;
  state.counters["calls"] = stats["maxDrawCalls"].get<double>();
  state.counters["mean_calls"] = stats["meanDrawCalls"].get<double>();
  state.counters["triangles"] = stats["maxTriangles"].get<double>();
}

/// Undrawn the figures are the simulation's processor time, and drawn they are the drawing's real time.
void Level(benchmark::State& state, Drawing drawing) {
  const Scratch scratch;
  playtest::Session session(scratch.Options(fmt::format("Level{:02}", state.range(0)), drawing));
  session.Execute("until GamePanel");
  session.Execute("stats");
  for ([[maybe_unused]] auto iteration : state) {
    if (session.Execute("bot 240")["state"] != "CustomLevelCompleteState") state.SkipWithError("The bot lost");
  }
  ReportFrames(state, session);
}
BENCHMARK_CAPTURE(Level, Simulated, Drawing::Never)->DenseRange(1, kLevels)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Level, Drawn, Drawing::EveryFrame)->DenseRange(1, kLevels)->Iterations(1)->Unit(benchmark::kSecond);

/// The commands that play the next level from the menu, up to the result screen.
constexpr const char* kWin[] = {"until playButton", "step 15",           "press playButton", "until GamePanel",
                                "bot 240",          "until claimButton", "step 15"};
constexpr char kNoEvent[] = "session_number_to_show";

/// The longest frame between claiming a level's reward and standing in the menu before the next level.
void LevelLoads(benchmark::State& state) {
  const Scratch scratch;
  playtest::Options options = scratch.Options("", Drawing::Never);
  options.remote = {{kNoEvent, "999"}};
  playtest::Session session(options);
  double longest = 0;
  for ([[maybe_unused]] auto iteration : state) {
    for (const char* command : kWin) session.Execute(command);
    session.Execute("stats");
    session.Execute("home");
    longest = std::max(longest, session.Execute("stats")["simulationCpu"]["max"].get<double>());
  }
  state.counters["max"] = longest;
}
BENCHMARK(LevelLoads)->Iterations(kLevels)->Unit(benchmark::kSecond);

/// Runs playtest as a process of its own, and returns its peak memory in megabytes.
double RunPlaytest(const Scratch& scratch, const std::string& commands, const std::string& flags) {
  std::ofstream(scratch.folder / "commands") << commands;
  const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("playtest");
  const std::string line =
      fmt::format("cd '{}' && exec '{}' --prefs save.json --remote {}=999 {} <commands >answers 2>log",
                  scratch.folder.string(), program.string(), kNoEvent, flags);
  const pid_t child = fork();
  if (child == 0) _exit(execl("/bin/sh", "sh", "-c", line.c_str(), nullptr));
  rusage usage{};
  wait4(child, nullptr, 0, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void StartToMenu(benchmark::State& state, const char* flags) {
  const Scratch scratch;
  for ([[maybe_unused]] auto iteration : state) RunPlaytest(scratch, "until playButton\n", flags);
}
BENCHMARK_CAPTURE(StartToMenu, Undrawn, "")->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToMenu, Drawn, "--draw")->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

void PeakMemoryAfterLevels(benchmark::State& state) {
  const Scratch scratch;
  std::string commands;
  // Until asked for them, playtest keeps every frame's times and every output, which would pass for a leak.
  for (int level = 0; level < state.range(0); ++level)
    commands += fmt::format("{}\nhome\nstats\noutputs\n", fmt::join(kWin, "\n"));
  for ([[maybe_unused]] auto iteration : state) state.counters["megabytes"] = RunPlaytest(scratch, commands, "");

  std::ifstream answers(scratch.folder / "answers");
  for (std::string line; std::getline(answers, line);) {
    state.counters["won"] += line.find(R"("state":"CustomLevelCompleteState")") != std::string::npos;
  }
}
BENCHMARK(PeakMemoryAfterLevels)->Arg(10)->Arg(100)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
