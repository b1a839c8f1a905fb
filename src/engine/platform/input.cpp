/*
 * Turns the steps queued between frames into one steady picture per frame. The first call of
 * `Current` in a frame, by a reader or by the input phase, ages the touches, applies queued steps,
 * and takes one back press and all typed text. Later calls in that frame return the same `Frame`.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <ranges>

#include "engine/engine.h"

namespace engine {

Input::Input() : frameNumber(Time::FrameCount()) { Engine::On(Phase::Input).Add(this, &Input::Current); }

void Input::QueueTouch(TouchPhase phase, Vec2 position, int fingerId) {
  auto newestFirst = queuedSteps | std::views::reverse;
  const auto last = std::ranges::find(newestFirst, fingerId, &Touch::fingerId);
  // Began at x 10 with moves to 20 and 30 leaves Began and one move to 30.
  if (mergesMoves && phase == TouchPhase::Moved && last != newestFirst.end() && last->phase == phase) {
    last->position = position;
  } else {
    queuedSteps.push_back({fingerId, phase, position});
  }
}

void Input::CancelTouches() {
  // A finger whose Began was still queued vanishes without trace, as only touches in `frame` get a
  // Cancelled.
  queuedSteps.clear();
  for (const Touch& touch : frame.touches) {
    if (!touch.IsOver()) QueueTouch(TouchPhase::Cancelled, touch.position, touch.fingerId);
  }
}

const Input::Frame& Input::Current() {
  if (std::exchange(frameNumber, Time::FrameCount()) == Time::FrameCount()) return frame;
  AdvanceTouches();
  frame.back = queuedBacks > 0;
  if (frame.back) --queuedBacks;
  frame.text = std::exchange(queuedText, {});
  return frame;
}

void Input::AdvanceTouches() {
  std::erase_if(frame.touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : frame.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};

  for (auto step = queuedSteps.begin(); step != queuedSteps.end();) {
    const auto touch = std::ranges::find(frame.touches, step->fingerId, &Touch::fingerId);
    // This finger has had its step, so the next one waits: a queued tap shows Began, then Ended a
    // frame later, and is gone in the third.
    if (touch != frame.touches.end() && touch->phase != TouchPhase::Stationary) {
      ++step;
    } else {
      Apply(*step);
      step = queuedSteps.erase(step);
    }
  }
}

void Input::Apply(const Touch& step) {
  const auto touch = std::ranges::find(frame.touches, step.fingerId, &Touch::fingerId);
  // The delta runs from the last position: x 100 to 110 gives 10.
  if (touch != frame.touches.end()) {
    *touch = {step.fingerId, step.phase, step.position, step.position - touch->position};
  } else if (step.phase == TouchPhase::Began) {
    frame.touches.push_back(step);
  }
}

}  // namespace engine
