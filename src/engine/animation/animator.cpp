/*
 * Steps a state machine through a shared graph and shows its pose through the mixer. The first
 * update enters the starting state; later ones move the state's time on, send events and the
 * update hook, then take at most one move, either requested or chosen from the transitions, and
 * show the pose. Parameter values and behaviour copies belong to the animator and are made by
 * `Prepare`, which must run before they are indexed. Hooks may start the animator over midway,
 * which `atStart` reveals to the steps that follow.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_mixer.h"
#include "engine/inject/container.h"

namespace engine {
namespace {

/// Frame times are rounded, so a clip's frames may add up to a hair less than its length.
constexpr double kSlack = 1e-5;

/// A graph lies outside every scene, so there are no references for a copy to follow.
class BehaviourCopier final : public Copier {
  Object* Map(Object* original) const override { return original; }
};

}  // namespace

void Animator::Describe(Fields& fields) {
  AnimationDriver::Describe(fields);
  fields("graph", graph);
  fields("keepStateWhileInactive", keepStateWhileInactive);
}

void Animator::Inject(Container& container) {
  // Fetching the behaviours also prepares the animator, so it is its own copies that are injected,
  // not the graph's prototypes.
  for (StateBehaviour* behaviour : GetBehaviours()) container.InjectInto(*behaviour);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (float* parameter = FindParameter(name)) *parameter = value;
}

float Animator::GetFloat(std::string_view name) {
  const float* parameter = FindParameter(name);
  return parameter ? *parameter : 0;
}

StateInfo Animator::CurrentState() const {
  // The time counts whole passes too: 2.25 is a quarter of the way through the third.
  return graph ? StateInfo{State().name, static_cast<float>(passes)} : StateInfo{};
}

void Animator::CrossFade(std::string_view state, float fadeSeconds) {
  const int index = graph ? graph->FindState(state) : AnimatorGraph::kNone;
  if (index == AnimatorGraph::kNone)
    return LogWarning("{}: the animator has no state \"{}\"", GetNode()->Path(), state);
  // Only the latest request is kept; an unknown name leaves an earlier one in place.
  requested = Move{index, fadeSeconds};
}

void Animator::Rebind() {
  if (!graph) return;
  Prepare();
  // `Reset` writes into `parameters`, which has its full size only after `Prepare`. It also leaves
  // `atStart` set, so the enter hooks wait for the next update.
  Reset();
  Mixer().FadeTo(State().clip.get(), 0);
  ShowPose(0);
}

/// Binds every clip now: later a part may have been taken off the body, or given a namesake.
void Animator::OnWake() {
  if (!graph) return;
  for (const AnimatorState& state : graph->states) {
    if (state.clip) Mixer().Bind(*state.clip);
  }
}

void Animator::OnDisable() {
  if (prepared && !keepStateWhileInactive && !GetNode()->IsActive()) Reset();
}

void Animator::Prepare() {
  // Without a graph the flag stays unset, so a graph assigned later is still prepared.
  if (!graph || std::exchange(prepared, true)) return;
  for (int state = 0; state < std::ssize(graph->states); ++state) {
    for (const auto& prototype : graph->states[state].behaviours) {
      behaviours.push_back({state, detail::Downcast<StateBehaviour>(BehaviourCopier().Clone(*prototype))});
    }
  }
  for (const AnimatorParameter& parameter : graph->parameters) parameters.push_back(parameter.initial);
}

float* Animator::FindParameter(std::string_view name) {
  if (!graph) return nullptr;
  Prepare();
  const int index = graph->FindParameter(name);
  // The pointer stays good because `parameters` does not grow once prepared.
  if (index != AnimatorGraph::kNone) return &parameters[index];
  LogWarning("{}: the animator has no parameter \"{}\"", GetNode()->Path(), name);
  return nullptr;
}

// `entered` keeps its value, so the next `Enter` still tells the old state's behaviours to exit.
void Animator::Reset() {
  std::ranges::transform(graph->parameters, parameters.begin(), &AnimatorParameter::initial);
  requested.reset();
  current = 0;
  passes = 0;
  atStart = true;
}

/// Behaviours and listeners may do anything to the animator, so each step checks that it is still running.
void Animator::Advance(float seconds) {
  if (!graph) return;
  Prepare();
  // The flag is cleared before any hook runs; finding it set again below means that a hook has
  // started the animator over, and the rest waits for the next update.
  std::exchange(atStart, false) ? Enter({}) : AdvanceState(seconds);
  if (!IsActiveAndEnabled() || atStart) return;
  if (const std::optional<Move> move = ChooseMove()) Enter(*move);
  if (IsActiveAndEnabled()) ShowPose(seconds);
}

void Animator::AdvanceState(float seconds) {
  const AnimatorState& state = State();
  const float factor = state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter);
  // A negative product becomes 0, so a state's time never runs backwards.
  const float step = std::max(0.0f, seconds * speed * state.speed * factor);
  const double before = passes;
  // Half a second in a state of 2 seconds adds 0.25. A state without length counts as one finished
  // pass at once, so an exit time of 1 can be met.
  passes = state.Length() > 0 && std::isfinite(step) ? passes + step / state.Length() : std::max(1.0, passes);

  // Event times are the clip's, however far the state stretches it.
  const float length = state.clip && state.clip->seconds > 0 ? state.clip->seconds : state.Length();
  // A clip of 1 second stretched to 2 has its event at 0.4 sent 0.8 seconds into the state, at
  // speed 1.
  const double from = length > 0 ? before * length : before, to = length > 0 ? passes * length : passes;
  const float loopSeconds = state.Loops() ? length : 0;
  if (state.clip) SendEvents(state.clip->events, from, to, loopSeconds);
  SendEvents(state.events, from, to, loopSeconds);
  if (!atStart) Notify(&StateBehaviour::OnStateUpdate, current, static_cast<float>(passes));
}

std::optional<Animator::Move> Animator::ChooseMove() {
  // A request goes before every transition and uses up none of their triggers.
  if (requested) return std::exchange(requested, std::nullopt);
  for (const AnimatorTransition& transition : graph->anyState) {
    if (TryTake(transition) && (transition.target != current || transition.restart)) {
      return Move{transition.target, transition.fade};
    }
  }
  for (const AnimatorTransition& transition : State().transitions) {
    if (TryTake(transition)) return Move{transition.target, transition.fade};
  }
  return std::nullopt;
}

/// Uses up the transition's triggers if all its conditions hold.
bool Animator::TryTake(const AnimatorTransition& transition) {
  const auto holds = [&](const AnimatorCondition& test) { return test.Holds(parameters[test.parameter]); };
  // Exit times count passes, so 2.5 waits for the middle of the third. With the slack, 0.999995
  // passes meet an exit time of 1. Triggers are cleared only after this test, so a refused
  // transition spends none.
  if (passes + kSlack < transition.exitTime.value_or(0) || !std::ranges::all_of(transition.conditions, holds)) {
    return false;
  }
  for (const AnimatorCondition& condition : transition.conditions) {
    if (graph->parameters[condition.parameter].isTrigger) parameters[condition.parameter] = 0;
  }
  return true;
}

void Animator::Enter(Move move) {
  // Emptied before the hooks run, so a state is told to exit only once, even if they start the
  // animator over. `passes` still belongs to the state being left and is zeroed afterwards.
  if (const auto left = std::exchange(entered, std::nullopt)) {
    Notify(&StateBehaviour::OnStateExit, *left, static_cast<float>(passes));
    if (atStart) return;  // A behaviour has started the animator over.
  }
  entered = current = move.state;
  passes = 0;
  Mixer().FadeTo(State().clip.get(), move.fadeSeconds);
  Notify(&StateBehaviour::OnStateEnter, current, 0);
}

void Animator::Notify(Hook hook, int state, float normalizedTime) {
  const StateInfo info{graph->states[state].name, normalizedTime};
  for (const Behaviour& behaviour : behaviours) {
    // Checked before each call, since an earlier hook may have destroyed the animator.
    if (behaviour.state == state && GetLife().IsAlive()) Guarded([&] { (*behaviour.object.*hook)(*this, info); });
  }
}

void Animator::ShowPose(float seconds) {
  const AnimatorState& state = State();
  // At 2.25 passes a looping state shows 0.25 of its clip; one that plays once holds its end from
  // 1 on. The fraction is of the clip's own length, so a stretched state still shows the whole
  // clip.
  const double fraction = state.Loops() ? passes - std::floor(passes) : std::min(passes, 1.0);
  Mixer().Show(state.clip ? static_cast<float>(fraction) * state.clip->seconds : 0, seconds);
}

const AnimatorState& Animator::State() const { return graph->states[current]; }

}  // namespace engine
