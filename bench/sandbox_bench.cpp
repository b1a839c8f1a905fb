// What the engine costs without the game. Times are a frame's; a frame is five thirds of a physics step.
#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/physics/active_ragdoll.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "playtest/session.h"

namespace {

using engine::Node;
using engine::Vec3;

// Sets the timed frames for the two simulated benchmarks; the drawn one takes a third of them,
// 200.
constexpr int kFrames = 600;

playtest::Options SandboxOptions(engine::Drawing drawing) { return {.scene = "Sandbox", .drawing = drawing}; }

/// Fills layers of a grid over the sandbox's floor.
std::vector<Node*> Scatter(std::string_view key, int count, float height) {
  const auto source = engine::Assets::Require<engine::Template>(key);
  std::vector<Node*> nodes;
  for (int i = 0; i < count; ++i) {
    // Integer division puts five across, eight rows deep and forty to a layer, each layer 0.8
    // higher. For i = 47 that is column 2, row 1, layer 1: x = 0, y = height + 0.8, z = -3.7.
    const Vec3 position(i % 5 * 1.5f - 3, height + i / 40 * 0.8f, i / 5 % 8 * 1.3f - 5);
    nodes.push_back(engine::Instantiate(*source, {position, {}}));
  }
  return nodes;
}

void SandboxWithLimpFiguresAndCrates(benchmark::State& state) {
  playtest::Session session(SandboxOptions(engine::Drawing::Never));
  std::vector<engine::Rigidbody*> bodies;
  for (Node* figure : Scatter("figures/figure", 40, 0)) {
    auto* ragdoll = figure->GetInChildren<engine::ActiveRagdoll>();
    ragdoll->SetAlive(false);
    bodies.push_back(ragdoll->Limbs().front());
  }
  // A hundred crates fill two layers of forty and half of a third, at heights 2.4, 3.2 and 4,
  // above the spots where the figures were put.
  for (Node* crate : Scatter("sandbox/crate", 100, 2.4f)) bodies.push_back(crate->Get<engine::Rigidbody>());
  session.Step(30);

  // The solver's seconds are a running total, so what the setup used is read here and subtracted
  // after the loop.
  const double solverBefore = engine::Physics::SecondsInSolver();
  double simulation = 0;
  for (std::size_t frame = 0; [[maybe_unused]] auto iteration : state) {
    // Each is tossed about every two seconds, so nothing falls asleep.
    for (std::size_t i = frame++ % 60; i < bodies.size(); i += 60) {
      // With 140 bodies, frame 5 tosses numbers 5, 65 and 125, and frame 65 tosses the same ones
      // again.
      bodies[i]->AddForce({engine::Random().Range(-1.0f, 1.0f), 3, 0}, engine::ForceMode::VelocityChange);
    }
    simulation += session.host.Step().simulation;
  }
  // In milliseconds, like the summed simulation times, so that the ratio below compares like with
  // like.
  const double solver = (engine::Physics::SecondsInSolver() - solverBefore) * 1000;
  state.counters["solver_ms"] = {solver, benchmark::Counter::kAvgIterations};
  state.counters["frame_to_solver"] = simulation / solver;
}
BENCHMARK(SandboxWithLimpFiguresAndCrates)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void SandboxWithStandingFigures(benchmark::State& state) {
  playtest::Session session(SandboxOptions(engine::Drawing::Never));
  const auto source = engine::Assets::Require<engine::Template>("figures/figure");
  for (int i = 0; i < state.range(0); ++i) {
    // Rows of ten: figure 79 stands at x = 3.6 and z = -1.4.
    engine::Instantiate(*source, {Vec3(i % 10 * 0.8f - 3.6f, 0, i / 10 * 0.6f - 5.6f), {}});
  }
  session.Step(30);
  for ([[maybe_unused]] auto iteration : state) session.host.Step();
}
BENCHMARK(SandboxWithStandingFigures)->Arg(20)->Arg(80)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void SandboxDrawn(benchmark::State& state) {
  playtest::Session session(SandboxOptions(engine::Drawing::EveryFrame));
  session.Step(30);
  // The drawing is told in milliseconds and manual time is set in seconds. The simulation's share
  // of the step isn't counted.
  for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(session.host.Step().drawing / 1000);
}
BENCHMARK(SandboxDrawn)->Iterations(kFrames / 3)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
