// What a crowd costs in the last arena: its enemies are all there at once, and the bot fights them by touch.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "playtest/session.h"

namespace {

constexpr int kSeconds = 12;

/// The mix of that arena's wave of twenty, in rows of ten.
std::string CrowdScene(int count) {
  constexpr std::string_view kKinds[] = {"melee", "melee",    "helmeted", "melee",    "armoured",
                                         "melee", "helmeted", "melee",    "shielded", "melee"};
  std::vector<std::string> points;
  std::vector<std::string> contents;
  for (int i = 0; i < count; ++i) {
    points.push_back(fmt::format(R"({{"name": "Point{}", "position": [{}, 0, {}], "rotation": [0, 180, 0]}})", i,
                                 i % 10 * 0.9 - 4, 11 - i / 10 * 0.8));
    contents.push_back(fmt::format(R"({{"SpawnDelay": {}, "Triggerable": "enemies/{}", "SpawnPoint": "Point{}"}})",
                                   2.0 * i / count, kKinds[i % 10], i));
  }
  return fmt::format(R"({{"children": [{{"template": "event/level",
    "children": [{{"template": "scenery/arena/reactor", "position": [0, 0, -12]}}, {}],
    "overrides": {{"Steps": {{"components": {{"StepController": {{"steps": [{{"StepContents": [{}]}}]}}}}}}}}}}]}})",
                     fmt::join(points, ", "), fmt::join(contents, ", "));
}

/// A crowd of that many, spawned and then fought for `kSeconds`; gives the figures of that fight, and under "look" what
/// `look` says at its end, whose hash shows whether a change to the engine left the fight as it was.
engine::Json Fight(int count, engine::Drawing drawing) {
  const auto content = std::filesystem::temp_directory_path() / fmt::format("clawbit-wave-{}", getpid());
  std::filesystem::create_directories(content / "scenes");
  std::ofstream(content / "scenes/Crowd.json") << CrowdScene(count);
  engine::Json stats;
  {
    playtest::Session session({.scene = "Crowd",
                               .drawing = drawing,
                               .remote = {{"event_player_health", "1000000"}},
                               .extraContent = content});
    session.Step(2);
    session.Execute("stats");
    session.Execute(fmt::format("bot {} 0.4", kSeconds));
    stats = session.Execute("stats");
    stats["look"] = session.Execute("look");
  }
  std::filesystem::remove_all(content);
  return stats;
}

void Wave(benchmark::State& state, engine::Drawing drawing) {
  for ([[maybe_unused]] auto iteration : state) {
    const engine::Json stats = Fight(static_cast<int>(state.range(0)), drawing);
    state.SetIterationTime(stats["simulationCpu"]["mean"].get<double>() / 1000);
    state.counters["simulation_p99_ms"] = stats["simulationCpu"]["p99"].get<double>();
    state.SetLabel("hash " + stats["look"]["hash"].get<std::string>());
    if (drawing == engine::Drawing::Never) continue;
    state.counters["drawing_ms"] = stats["drawing"]["mean"].get<double>();
    state.counters["drawing_p99_ms"] = stats["drawing"]["p99"].get<double>();
    state.counters["draw_calls"] = stats["maxDrawCalls"].get<double>();
  }
}
// The time is the processor time that a frame's simulation takes on average.
BENCHMARK_CAPTURE(Wave, Simulated, engine::Drawing::Never)
    ->Arg(20)
    ->Arg(80)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(Wave, Drawn, engine::Drawing::EveryFrame)
    ->Arg(20)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
