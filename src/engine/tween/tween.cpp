/*
 * Sets up and controls tweens through handles that own nothing: the state behind them is held by
 * the runner or by a sequence. Setters go through Change, which edits that shared state and
 * returns a copy of the handle, so calls chain and copies of a handle act on the same tween. A
 * sequence is a tween without a motion that takes its length from the parts handed to AddPart.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_state.h"

namespace engine {

template <class F>
Tween Tween::Change(F change) const {
  if (const auto live = state.lock()) change(*live);
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  return Change([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Delayed(float seconds) const {
  return Change([&](TweenState& tween) { tween.delay = std::max(0.0f, seconds); });
}

Tween Tween::Looped(int passes, Loop loop) const {
  return Change([&](TweenState& tween) {
    // Looped(-3) runs for ever and Looped(0) plays once. A finite count is thus at least 1, and
    // the index of the last pass, passes - 1, is not negative.
    tween.passes = passes < 0 ? kForever : std::max(1, passes);
    tween.loop = loop;
  });
}

Tween Tween::AtSpeed() const {
  return Change([](TweenState& tween) { tween.atSpeed = true; });
}

Tween Tween::Unscaled() const {
  return Change([](TweenState& tween) { tween.clock = TweenState::Clock::Unscaled; });
}

Tween Tween::InFixedSteps() const {
  return Change([](TweenState& tween) { tween.clock = TweenState::Clock::Fixed; });
}

Tween Tween::Targeting(const Object* target) const {
  return Change([&](TweenState& tween) { tween.target = target ? target->GetLife() : Life(); });
}

Tween Tween::Tagged(const Object* id) const {
  return Change([&](TweenState& tween) { tween.id = id ? id->GetLife() : Life(); });
}

Tween Tween::Tagged(std::string id) const {
  return Change([&](TweenState& tween) { tween.textId = std::move(id); });
}

Tween Tween::OnStart(Action action) const {
  return Change([&](TweenState& tween) { tween.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
  return Change([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return Change([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::OnEnd(Action action) const {
  return Change([&](TweenState& tween) { tween.onEnd = std::move(action); });
}

bool Tween::IsActive() const {
  const auto live = state.lock();
  return live && live->IsActive();
}

void Tween::Kill() const {
  if (const auto live = state.lock()) live->End();
}

void Tween::AddWaiter(Resumer waiter) const {
  Change([&](TweenState& tween) { tween.waiters.push_back(std::move(waiter)); });
}

Sequence::Sequence(const Object* owner) : Tween(tween::Play(owner, nullptr, 0)) {}

Sequence Sequence::Append(const Tween& part) const { return Add(part, false); }

Sequence Sequence::Join(const Tween& part) const { return Add(part, true); }

Sequence Sequence::Wait(float seconds) const {
  // A pause is a part without a motion: after 0.5 s of parts, Wait(0.2f) starts at 0.5 and makes
  // the whole 0.7 s long.
  Change([&](TweenState& whole) { whole.AddPart(std::make_shared<TweenState>(whole.owner, nullptr, seconds), false); });
  return *this;
}

Sequence Sequence::Call(Action action) const {
  Change([&](TweenState& whole) {
    auto call = std::make_shared<TweenState>(whole.owner, nullptr, 0);
    // A part of no length is at its end as soon as it is reached, which runs this at once.
    call->onComplete = std::move(action);
    whole.AddPart(std::move(call), false);
  });
  return *this;
}

Sequence Sequence::Add(const Tween& part, bool joined) const {
  // AddPart marks the part, which makes it spent for the runner. From then on the sequence's
  // pointer keeps it alive, and its time moves with the sequence.
  if (auto live = part.state.lock()) Change([&](TweenState& whole) { whole.AddPart(std::move(live), joined); });
  return *this;
}

}  // namespace engine
