/*
 * Moves a timeline to a point in time and shows what holds there. Advance calls Seek, which begins
 * the tween once its delay is over, picks the pass and hands the place within it to Show. Show
 * applies the motion or seeks the parts, which take the same path in their own local time.
 * Callbacks may kill the tween on the way, so IsActive is asked again between steps.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {

/// Frame times are rounded, so fifteen frames of 1/30 s may add up to a hair less than half a second.
constexpr double kSlack = 1e-5;
// Lies before the start of every part, 0 included, so that even a call placed at 0 leaves its end
// and runs again in the next pass.
constexpr double kBeforeStart = -1;

}  // namespace

TweenState::TweenState(Life owner, std::unique_ptr<Motion> motion, float seconds)
    : owner(owner), motion(std::move(motion)), seconds(std::max(0.0f, seconds)) {}

void TweenState::Advance(float delta) {
  const bool failed = IsActive() && !Guarded([&] { Seek(time + delta, 0); });
  if (failed || atEnd || !IsActive()) End();
}

void TweenState::ShowEarlier(float lag) {
  if (!begun || !motion || !target) return;
  if (!Guarded([&] { Show(std::max(0.0, time - delay - pass * seconds - lag), 0); })) End();
}

void TweenState::End() {
  if (ended || !owner.IsAlive()) return;
  // Set before any callback runs, so that one that kills this tween again returns at once.
  ended = true;
  for (const Part& part : parts) part.state->End();
  Run(std::exchange(onEnd, {}));
  for (const Resumer& waiter : std::exchange(waiters, {})) waiter.Resume();
}

void TweenState::AddPart(std::shared_ptr<TweenState> part, bool joined) {
  if (part.get() == this || part->begun || part->isPart || part->atSpeed || part->passes == Tween::kForever) {
    throw std::invalid_argument("A part of a sequence must be a new tween of a known length");
  }
  // With parts of 0.5 s and 0.3 s in a row, the second starts at 0.5. Joining one of 1 s starts it
  // at 0.5 too and makes the whole 1.5 s long.
  const double start = joined && !parts.empty() ? parts.back().start : seconds;
  seconds = std::max(seconds, start + part->TotalSeconds());
  part->isPart = true;
  parts.push_back({start, std::move(part)});
}

double TweenState::TotalSeconds() const {
  return passes == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + seconds * passes;
}

void TweenState::Begin() {
  begun = true;
  Run(std::exchange(onStart, {}));
  if (!motion || !IsActive()) return;
  const float distance = motion->Begin();
  // At no speed it never arrives, unless it is there already.
  if (atSpeed) seconds = distance > 0 ? distance / std::max(seconds, 1e-9) : 0;
}

void TweenState::Seek(double to, int lap) {
  time = to;
  if (!begun && to + kSlack < delay) return;
  if (!begun) Begin();

  const bool wasAtEnd = std::exchange(atEnd, to + kSlack >= TotalSeconds());
  const double elapsed = to - delay;
  // At the end, dividing would go one pass too far: three passes of 2 s end at 6 s, and 6 / 2 is
  // 3, while the last pass is 2.
  TurnTo(atEnd ? passes - 1 : seconds > 0 ? static_cast<int>(std::max(0.0, elapsed) / seconds) : 0, lap);
  Show(atEnd ? seconds : elapsed - pass * seconds, lap);

  if (onUpdate && IsActive()) Run(onUpdate);
  // Runs a copy and keeps the original, since a part that is rewound and played again completes
  // again.
  if (atEnd && !wasAtEnd && IsActive()) Run(Tween::Action(onComplete));
}

/// A sequence plays out each pass that it leaves, so that a long frame skips none of its calls.
void TweenState::TurnTo(int goal, int lap) {
  while (!parts.empty() && pass < goal && IsActive()) {
    Show(seconds, lap);
    ++pass;
    if (!IsBackwards()) RewindParts(kBeforeStart, LapOf(lap));
  }
  pass = goal;
}

void TweenState::Show(double within, int lap) {
  if (!IsActive()) return;
  const double position = IsBackwards() ? seconds - within : within;
  if (motion) {
    const float fraction = seconds > 0 ? static_cast<float>(position / seconds) : position >= 0;
    return motion->Apply(Evaluate(ease, fraction) + static_cast<float>(LapOf(lap)));
  }
  RewindParts(position, LapOf(lap));
  if (!IsBackwards()) PlayParts(position, LapOf(lap));
}

// These two go by index, since a part's callback may add parts.

void TweenState::PlayParts(double to, int lap) {
  // Starts never decrease along the list, so the first part that is still to come ends the loop.
  for (std::size_t i = 0; i < parts.size() && parts[i].start <= to + kSlack && IsActive(); ++i) {
    TweenState& part = *parts[i].state;
    if (!part.atEnd && part.IsActive()) part.Seek(to - parts[i].start, lap);
  }
}

/// Takes back whatever has been played beyond `to`, latest first.
void TweenState::RewindParts(double to, int lap) {
  for (std::size_t i = parts.size(); i-- > 0 && IsActive();) {
    TweenState& part = *parts[i].state;
    const double local = to - parts[i].start;
    // A part's time may run past its end: a part of 1 s that was last sought to 1.3 is still
    // finished at 1.1, so it is left alone there.
    const bool isAhead = local + kSlack < std::min(part.time, part.TotalSeconds());
    if (part.begun && part.time + kSlack >= 0 && isAhead && part.IsActive()) part.Seek(local, lap);
  }
}

void TweenState::Run(const Tween::Action& action) const {
  if (action && owner.IsAlive()) Guarded(action);
}

}  // namespace engine
