/*
 * Reads the touches on each tick and turns the first one into start, hold, swipe, tap and finish
 * events. One `TouchData` carries the state between ticks: the began phase resets it, and later
 * phases compare the finger with what earlier ones left there. Nothing is processed without an
 * event system, without touches, or while `GlobalDate` reports the pointer over the user
 * interface.
 */
#include "gameplay/input/game_input_controller.h"

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "gameplay/util/global_date.h"

namespace gameplay {

void TouchData::Reset() {
  time = engine::Time::Now();
  wasMoved = wasOverUI = false;
}

void GameInputController::Initialize() {
  // Touch processing gives up without an event system, so one is created if the scene has none.
  if (!engine::EventSystem::Current()) engine::Node::Create("EventSystem1")->Add<engine::EventSystem>();
}

void GameInputController::ProcessTouchesForMobile() {
  const engine::EventSystem* eventSystem = engine::EventSystem::Current();
  const auto touches = engine::Global<engine::Input>().Touches();
  if (!eventSystem || touches.empty() || GlobalDate::isMousePositionOverUI()) return;

  const engine::Touch finger = touches.front();
  const bool isOverUI = eventSystem->IsPointerOverUi(finger.fingerId);
  switch (finger.phase) {
    case engine::TouchPhase::Began: return TouchStarted(finger.position, isOverUI);
    case engine::TouchPhase::Moved: return TouchMoved(finger.position, isOverUI);
    case engine::TouchPhase::Stationary: return TouchStationary(finger.position);
    case engine::TouchPhase::Ended: return TouchEnded(finger.position, isOverUI);
    // Listeners get the record as it last stood, with neither a tap nor the end of a swipe.
    case engine::TouchPhase::Cancelled: return OnTouchFinished.Raise(touch);
  }
}

void GameInputController::TouchStarted(engine::Vec2 position, bool isOverUI) {
  touch.Reset();
  touch.startPosition = touch.position = position;
  touch.wasOverUI = isOverUI;
  OnTouchStarted.Raise(touch);
}

void GameInputController::TouchMoved(engine::Vec2 position, bool isOverUI) {
  // Has to run before `touch.position` is overwritten, because the swipe starts from the last held
  // place. It is raised even if this move is over the user interface.
  if (!touch.wasMoved) RaiseSwipe(OnSwipeStarted, touch.position, position);
  touch.wasMoved = true;
  // Over the user interface the held position stays where it was, and neither a hold nor swipe
  // progress is reported.
  if (isOverUI) return;
  TouchStationary(position);
  // For a touch that began at 10.00 s, a move at 10.03 s reports only a hold, while one at 10.06 s
  // also reports progress, measured from the start of the touch.
  if (engine::Time::Now() - touch.time >= DelayBeforeSwipe) {
    RaiseSwipe(OnSwipeInProgress, touch.startPosition, touch.position);
  }
}

void GameInputController::TouchStationary(engine::Vec2 position) {
  touch.position = position;
  OnTouchHeld.Raise(touch);
}

void GameInputController::TouchEnded(engine::Vec2 position, bool isOverUI) {
  if (touch.wasMoved) RaiseSwipe(OnSwipeFinished, touch.position, position);
  // Once set, the flag stays set, even if the finger lifts elsewhere.
  touch.wasOverUI |= isOverUI;
  const engine::Vec2 slip = position - touch.position;
  // The slip counts from the last held position, not from the start. A slip of (6, 8) gives 100
  // and still taps; (8, 8) gives 128 and does not. A finger that never moved taps whatever the
  // slip, and the tap is placed where it was held.
  if (!touch.wasMoved || glm::dot(slip, slip) <= MaxTapSqrOffset) OnTap.Raise({touch.position, 0});
  OnTouchFinished.Raise(touch);
}

void GameInputController::RaiseSwipe(const SwipeEvent& event, engine::Vec2 from, engine::Vec2 to) const {
  event.Raise(touch, {from, 0}, {to, 0});
}

}  // namespace gameplay
