// What the last arena's wave of twenty costs, as the game plays it and as a crowd that is all there at once; the bot
// fights both by touch.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// The crowds of 20 and of 80, fought by turns so that both meet the same load on the machine. The time is the median
/// of the 80's simulation means; "times_20" is the median of each round's 80 over its 20.
void WaveScaling(benchmark::State& state) {
  constexpr int kRounds = 3;
  for ([[maybe_unused]] auto iteration : state) {
    std::vector<double> twenty;
    std::vector<double> eighty;
    std::vector<double> ratios;
    std::string hashes;
    for (int round = 0; round < kRounds; ++round) {
      // Each round the other goes first, so that a load that grows or fades weighs on both alike.
      for (const int count : round % 2 ? std::array{80, 20} : std::array{20, 80}) {
        const engine::Json stats = Fight(count, engine::Drawing::Never);
        (count == 20 ? twenty : eighty).push_back(stats["simulationCpu"]["mean"].get<double>());
        if (round == 0) hashes += fmt::format(" {}:{}", count, stats["look"]["hash"].get<std::string>());
      }
      ratios.push_back(eighty.back() / twenty.back());
    }
    state.SetIterationTime(Median(eighty) / 1000);
    state.counters["twenty_ms"] = Median(twenty);
    state.counters["times_20"] = Median(ratios);
    state.SetLabel("hashes" + hashes);
  }
}
BENCHMARK(WaveScaling)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

/// The wave of twenty, drawn; the time is the drawing's.
void WaveDrawn(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    const engine::Json stats = Fight(20, engine::Drawing::EveryFrame);
    state.SetIterationTime(stats["drawing"]["mean"].get<double>() / 1000);
    state.SetLabel("hash " + stats["look"]["hash"].get<std::string>());
    state.counters["drawing_p99_ms"] = stats["drawing"]["p99"].get<double>();
    state.counters["draw_calls"] = stats["maxDrawCalls"].get<double>();
    state.counters["mean_draw_calls"] = stats["meanDrawCalls"].get<double>();
  }
}
BENCHMARK(WaveDrawn)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

bool Holds(const engine::Json& list, const std::string& entry) {
  return std::ranges::any_of(list, [&](const engine::Json& item) { return item == entry; });
}

/// The last arena as the game has it, played by the bot from its first wave; the figures are those of its fourth wave,
/// the twenty, from its caption to the shop that follows it.
void ArenaWave(benchmark::State& state, engine::Drawing drawing) {
  for ([[maybe_unused]] auto iteration : state) {
    playtest::Session session(
        {.scene = "event/EventArena3", .drawing = drawing, .remote = {{"event_player_health", "1000000"}}});
    const auto playUntil = [&](const auto& seen) {
      // In short turns, so that the wave's caption is seen while it stands.
      for (int turn = 0; turn < 1500; ++turn) {
        session.Execute("bot 0.2 0.4");
        if (seen(session.Execute("look"))) return true;
      }
      state.SkipWithError("The arena never got there");
      return false;
    };
    if (!playUntil([](const engine::Json& look) { return Holds(look["texts"], "Wave 4"); })) return;
    session.Execute("stats");
    if (!playUntil([](const engine::Json& look) { return Holds(look["panels"], "AbilityShopPanel"); })) return;
    const engine::Json stats = session.Execute("stats");
    state.SetLabel("hash " + session.Execute("look")["hash"].get<std::string>());
    state.counters["frames"] = stats["frames"].get<double>();
    if (drawing == engine::Drawing::Never) {
      state.SetIterationTime(stats["simulationCpu"]["mean"].get<double>() / 1000);
      state.counters["simulation_p99_ms"] = stats["simulationCpu"]["p99"].get<double>();
      continue;
    }
    // While drawing, the simulation shares the processor with the rasteriser's threads, so only the drawing is told.
    state.SetIterationTime(stats["drawing"]["mean"].get<double>() / 1000);
    state.counters["drawing_p99_ms"] = stats["drawing"]["p99"].get<double>();
    state.counters["draw_calls"] = stats["maxDrawCalls"].get<double>();
    state.counters["mean_draw_calls"] = stats["meanDrawCalls"].get<double>();
  }
}
// The same fight three times over, drawn and undrawn, for the medians of its figures on a machine that others share.
BENCHMARK_CAPTURE(ArenaWave, Simulated, engine::Drawing::Never)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(ArenaWave, Drawn, engine::Drawing::EveryFrame)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
