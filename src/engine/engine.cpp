/*
 * Creates the engine's globals, drives them through each frame and tears them down. `Boot` loads
 * the first scene between two sets of hooks. `RunFrame` raises the phases in a fixed order around
 * the world's callbacks, the scheduler and the queues, and whatever subscribes through `On`
 * depends on that order.
 */
#include "engine/engine.h"

#include <array>

#include "engine/assets/internal/asset_store.h"
#include "engine/assets/internal/project.h"
#include "engine/core/global.h"
#include "engine/core/internal/clocks.h"
#include "engine/core/internal/globals.h"
#include "engine/core/internal/scheduler.h"
#include "engine/core/random.h"
#include "engine/engine_types.h"
#include "engine/inject/context.h"
#include "engine/scene/internal/scene_queue.h"
#include "engine/scene/internal/world.h"

namespace engine {
namespace {

struct EngineState {
  // `Save` must stay the last phase, since it sets the size of this array.
  std::array<Event<>, static_cast<std::size_t>(Phase::Save) + 1> phases;
  bool running = true;
};

template <class... Systems>
void MakeGlobals() {
  (Global<Systems>(), ...);
}

void Run(Phase phase) { Engine::On(phase).Raise(); }

/// Stops at the first hook that throws.
bool RunHooks(const std::vector<std::function<void()>>& hooks) {
  return std::ranges::all_of(hooks, [](const auto& hook) { return Guarded(hook); });
}

}  // namespace

Engine::Engine(EngineOptions options) {
  OpenGlobals();
  // Ids start again at 1 before any global is made, so a second engine in the same process numbers
  // its objects afresh.
  ResetInstanceIds();
  // Made first so that they go last: every other global may use them until its end.
  MakeGlobals<EngineState, Clocks, Project, Registry, Graveyard, Scheduler, AssetStore, World, SceneQueue>();
  Global<Clocks>().utc = options.wallTime;
  Random().Seed(options.seed);

  RegisterEngineTypes(Global<Registry>());
  if (options.registerTypes) options.registerTypes(Global<Registry>());
  Global<AssetStore>().Open(options.contentRoots);
}

Engine::~Engine() {
  // Lowered first, so that code run during the teardown sees `IsRunning` as false.
  Global<EngineState>().running = false;
  Global<World>().Quit();
  Global<SceneQueue>().Clear();
  Global<Graveyard>().Clear();
  Global<Scheduler>().Clear();
  Global<AssetStore>().Clear();
  // Cleared again because ending routines and dropping assets can run destructors that put more
  // things here.
  Global<Graveyard>().Clear();
  CloseGlobals();
}

bool Engine::Boot(const std::string& scene) {
  if (!RunHooks(Global<Registry>().beforeFirstScene) || !Guarded(ProjectContext::Instance)) return false;
  if (!Scenes::Load(scene.empty() ? Global<Project>().firstScene : scene, LoadSceneMode::Single)) return false;
  return RunHooks(Global<Registry>().afterFirstScene);
}

void Engine::RunFrame(float seconds, UtcTime wallTime) {
  Clocks& clocks = Global<Clocks>();
  World& world = Global<World>();
  Scheduler& scheduler = Global<Scheduler>();

  clocks.BeginFrame(seconds, wallTime);
  Global<SceneQueue>().BeginFrame();
  Global<AssetStore>().BeginFrame();
  Run(Phase::Input);
  Global<SceneQueue>().Run();
  Global<AssetStore>().RunPending();
  world.RunStarts();

  // The clock caps a frame at a third of a second before scaling, so at scale 1 even a long hitch
  // runs at most 17 steps.
  while (clocks.NextFixedStep()) {
    world.RunFixedFrame();
    Run(Phase::FixedTweens);
    Run(Phase::Physics);
    scheduler.Run(Scheduler::Moment::AfterFixedStep);
  }
  Run(Phase::AfterPhysics);

  Run(Phase::Tick);
  world.RunFrame();
  scheduler.Run(Scheduler::Moment::AfterFrameCallbacks);
  Run(Phase::Tweens);
  Run(Phase::Animators);
  Run(Phase::AfterAnimators);
  world.RunLateFrame();
  Run(Phase::BetweenSteps);
  Run(Phase::LateTick);

  Run(Phase::Effects);
  Run(Phase::Layout);
  Run(Phase::Draw);

  scheduler.Run(Scheduler::Moment::EndOfFrame);
  // Destruction comes before `Sweep`, so routines whose owners end here are dropped in the same
  // frame. The graveyard is emptied after both, to release what they may have put there.
  world.RunDestruction();
  scheduler.Sweep();
  Global<Graveyard>().Clear();
  Run(Phase::Save);
}

void Engine::NotifyPaused(bool paused) { Global<World>().NotifyPaused(paused); }

Event<>& Engine::On(Phase phase) { return Global<EngineState>().phases[static_cast<std::size_t>(phase)]; }

bool Engine::IsRunning() {
  // Looks the state up without requiring it, so the answer is false when there is no engine.
  const EngineState* state = FindGlobal<EngineState>();
  return state && state->running;
}

}  // namespace engine
