#include "engine/tween/tween_runner.h"

#include "engine/engine.h"
#include "engine/tween/tween_state.h"

namespace engine {

TweenRunner::TweenRunner() {
  Engine::On(Phase::FixedTweens).Add(this, &TweenRunner::OnFixedStep);
  Engine::On(Phase::Tweens).Add(this, &TweenRunner::OnFrame);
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
  std::erase_if(tweens, [](const auto& tween) { return tween->IsSpent(); });
}

}  // namespace engine
