/*
 * Alternates saccades and idle phases in an endless coroutine that moves only the target position.
 * Each frame the actual focus point chases that target, at a rate set by the current phase, and is
 * passed to the handler.
 */
#include "art/eyes/eyes_random_movement.h"

#include "engine/core/random.h"

namespace art {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kSaccadeSpeed = 10;
/// Far enough across the noise that the two axes wander independently.
constexpr float kSecondNoiseOffset = 37.7f;
}  // namespace

void EyesRandomMovement::Describe(engine::Fields& fields) {
  BaseEyesMovement::Describe(fields);
  fields("innerConeAngle", innerConeAngle);
  fields("idleDuration", idleDuration);
  fields("chanceForChange", chanceForChange);
  fields("idleMovementSpeed", idleMovementSpeed);
}

void EyesRandomMovement::UpdateHandler() {
  // After a stop the focus stays where it was while the weight fades out.
  if (!loopRoutine.IsRunning()) return;
  // At speed 10 and a frame of 0.02 seconds it covers a fifth of the remaining way.
  currFocusPos = engine::Lerp(currFocusPos, targetFocusPos, currMovementSpeed * engine::Time::Delta());
  BaseEyesMovement::UpdateHandler();
}

void EyesRandomMovement::OnStartMovement() {
  KillMovement();
  loopRoutine = StartWhileActive(Loop());
}

engine::Task EyesRandomMovement::Loop() {
  const float changeDuration = settings->MovementDuration();
  currFocusPos = handler->FocusPos();
  // Kept for the whole loop, because the handler recomputes its distance with every new focus and
  // the targets would drift along with it.
  originalDistance = handler->FocusDistance();
  for (Vec2 angles;;) {
    targetFocusPos = GetNewTarget(angles);
    co_await ChangeTarget(currFocusPos, targetFocusPos, changeDuration);
    // At least one idle phase follows each saccade; a chance of 0 never leads to another.
    do {
      co_await Idle(angles);
    } while (engine::Random().Value() >= chanceForChange);
  }
}

// The positions must be passed by value, since both members they come from change while this runs.
engine::Task EyesRandomMovement::ChangeTarget(Vec3 from, Vec3 to, float duration) {
  SetCurrSpeed(kSaccadeSpeed);
  co_await DoProgress(duration,
                      [&](float t) { targetFocusPos = engine::Lerp(from, to, settings->EvaluateMovement(t)); });
}

engine::Task EyesRandomMovement::Idle(Vec2 angles) {
  SetCurrSpeed(idleMovementSpeed);
  // An idle phase without length must still let the frame end.
  if (idleDuration <= 0) co_await engine::NextFrame();
  co_await DoProgress(idleDuration, [&](float progress) {
    const float now = engine::Time::UnscaledNow();
    // The place in the noise follows the clock, so successive idle phases do not repeat one path.
    const Vec2 at = Vec2(now + progress, now - progress) * idleMovementSpeed;
    targetFocusPos = GetIdleTarget(angles, engine::PerlinNoise(at.x, at.y),
                                   engine::PerlinNoise(at.x + kSecondNoiseOffset, at.y + kSecondNoiseOffset));
  });
}

// Leaves the chosen angles with the caller, as the centre of the idle phases that follow.
Vec3 EyesRandomMovement::GetNewTarget(Vec2& angles) const {
  const float limit = handler->Constraint();
  angles.x = engine::Random().Range(-limit, limit);
  angles.y = engine::Random().Range(-limit, limit);
  return TargetAt(angles);
}

Vec3 EyesRandomMovement::GetIdleTarget(Vec2 angles, float randomX, float randomY) const {
  // Maps noise from 0..1 to -1..1: 0.75 gives 5 degrees for an inner cone of 10. The sum may pass
  // the handler's limit, which its post-processor then enforces.
  return TargetAt(angles + (2.0f * Vec2(randomX, randomY) - 1.0f) * innerConeAngle);
}

Vec3 EyesRandomMovement::TargetAt(Vec2 angles) const {
  // Angles of 45 and 0 give (1, 0, 1) before normalising.
  const Vec3 local = engine::Normalized(Vec3(glm::tan(angles * engine::kDegToRad), 1));
  return handler->EyesPos() + engine::TransformVector(handler->Transform().LocalToWorld(), local) * originalDistance;
}

}  // namespace art
