#include "engine/tween/tween_runner.h"

#include "engine/engine.h"
#include "engine/tween/tween_state.h"

namespace engine {

TweenRunner::TweenRunner() {
  Engine::On(Phase::FixedTweens).Add(this, &TweenRunner::OnFixedStep);
  Engine::On(Phase::Tweens).Add(this, &TweenRunner::OnFrame);
  Engine::On(Phase::BetweenSteps).Add(this, &TweenRunner::ShowBetweenSteps);
  Engine::On(Phase::Input).Add(this, &TweenRunner::ShowLastStep);
}

/// Callbacks may add tweens, but only `OnFrame` removes any, so indices stay good.
template <class F>
void TweenRunner::ForEach(F visit) {
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (TweenState& tween = *tweens[i]; !tween.IsSpent()) visit(tween);
  }
}

void TweenRunner::KillWhere(const std::function<bool(const TweenState&)>& matches) {
  ForEach([&](TweenState& tween) {
    if (matches(tween)) tween.End();
  });
}

void TweenRunner::OnFixedStep() {
  ForEach([](TweenState& tween) {
    if (tween.clock == TweenState::Clock::Fixed) tween.Advance(Time::kFixedDelta);
  });
}

void TweenRunner::OnFrame() {
  ForEach([scaled = Time::Delta(), unscaled = Time::UnscaledDelta()](TweenState& tween) {
    if (tween.clock == TweenState::Clock::Fixed) return;
    tween.Advance(tween.clock == TweenState::Clock::Scaled ? scaled : unscaled);
  });
  RemoveSpent();
}

/// Dynamic bodies are drawn that far along the last step too, so what hangs from a tweened body stays with it. This
/// comes after every frame callback and is undone before the next ones, which go on seeing whole steps. Only the late
/// ticks, and what follows the final poses, see it.
void TweenRunner::ShowBetweenSteps() { ShowFixedTweens((1 - Time::FixedStepFraction()) * Time::kFixedDelta); }

void TweenRunner::ShowLastStep() { ShowFixedTweens(0); }

void TweenRunner::ShowFixedTweens(float lag) {
  ForEach([lag](TweenState& tween) {
    if (tween.clock == TweenState::Clock::Fixed) tween.ShowEarlier(lag);
  });
}

/// They are freed only once the list is whole again: the destructor of something a callback holds may start or kill
/// tweens.
void TweenRunner::RemoveSpent() {
  for (auto& tween : tweens) {
    if (tween->IsSpent()) spent.push_back(std::move(tween));
  }
  std::erase(tweens, nullptr);
  spent.clear();
}

}  // namespace engine
