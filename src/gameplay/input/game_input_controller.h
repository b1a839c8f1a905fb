#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/inject/lifecycle.h"

namespace gameplay {

/// One touch, from its beginning on. Positions are pixels from the bottom left of the screen.
struct TouchData {
  engine::Vec2 MoveDelta() const { return position - startPosition; }
  /// Stamps the time and clears the flags. The positions stay.
  void Reset();

  int touchIdx = 0;
  /// When it began, in scaled seconds.
  float time = 0;
  /// The last place at which it was held off the user interface.
  engine::Vec2 position;
  engine::Vec2 startPosition;
  bool wasMoved = false;
  bool wasOverUI = false;
};

/// Turns the first finger into events for gameplay. A touch that lands on the user interface does not start, but its
/// end is still reported.
class GameInputController final : public engine::Object, public engine::IInitializable, public engine::ITickable {
 public:
  /// How far, in pixels squared, a finger may slip as it lifts and still have tapped.
  static constexpr float MaxTapSqrOffset = 100;
  static constexpr float DelayBeforeSwipe = 0.05f;

  using SwipeEvent = engine::Event<TouchData, engine::Vec3, engine::Vec3>;

  void Initialize() override;
  void Tick() override { ProcessTouchesForMobile(); }

  engine::Event<TouchData> OnTouchStarted;
  engine::Event<TouchData> OnTouchHeld;
  /// Also for a touch that the system has cancelled.
  engine::Event<TouchData> OnTouchFinished;
  engine::Event<engine::Vec3> OnTap;
  // Each carries the touch, and from where to where it went.
  SwipeEvent OnSwipeStarted;
  SwipeEvent OnSwipeInProgress;
  SwipeEvent OnSwipeFinished;

 private:
  void ProcessTouchesForMobile();
  void TouchStarted(engine::Vec2 position, bool isOverUI);
  void TouchMoved(engine::Vec2 position, bool isOverUI);
  void TouchStationary(engine::Vec2 position);
  void TouchEnded(engine::Vec2 position, bool isOverUI);
  void RaiseSwipe(const SwipeEvent& event, engine::Vec2 from, engine::Vec2 to) const;

  TouchData touch;
};

}  // namespace gameplay
