/*
 * Drives the handler each frame while a movement is on, and fades its weight separately through a
 * coroutine. Init comes first, as the other calls use the handler.
 */
#include "art/eyes/base_eyes_movement.h"

#include <algorithm>

namespace art {

void BaseEyesMovement::Describe(engine::Fields& fields) {
  fields("settings", settings);
  fields("handler", handler);
}

void BaseEyesMovement::Init(EyesHandler* eyes) {
  handler = eyes;
  moving = false;
  weight = 0;
}

void BaseEyesMovement::SetTarget(engine::Vec3 target) {
  targetFocusPos = target;
  currFocusPos = handler->FocusPos();
}

void BaseEyesMovement::StartMovement() {
  // Starts from the present weight, so a restart during a fade-out does not jump. It also replaces
  // that fade, whose callback would end the movement.
  LerpWeight(weight, 1, {});
  moving = true;
  OnStartMovement();
}

void BaseEyesMovement::StopMovement() {
  OnStop();
  LerpWeight(weight, 0, [this] { moving = false; });
}

void BaseEyesMovement::UpdateHandler() { handler->SetFocusTarget(currFocusPos); }

void BaseEyesMovement::OnFrame() {
  if (moving) UpdateHandler();
}

engine::Task BaseEyesMovement::DoProgress(float duration, std::function<void(float)> onProgress) {
  for (float timer = 0; timer < duration;) {
    // Time is added before reporting: 0.5 seconds at 0.2 a frame gives 0.4, 0.8 and 1.
    timer += engine::Time::Delta();
    onProgress(std::min(1.0f, timer / duration));
    co_await engine::NextFrame();
  }
}

void BaseEyesMovement::LerpWeight(float from, float to, std::function<void()> callback) {
  if (!settings) throw std::logic_error(GetNode()->Path() + " has no settings for its eyes' movement");
  KillLerping();
  lerpingWeight = StartWhileActive(Fade(from, to, std::move(callback)));
}

engine::Task BaseEyesMovement::Fade(float from, float to, std::function<void()> callback) {
  // Capturing by reference works because this coroutine's frame lives until the awaited one ends.
  co_await DoProgress(settings->StartDuration(), [&](float t) {
    weight = engine::Lerp(from, to, settings->EvaluateStart(t));
    handler->SetWeight(weight);
  });
  if (callback) callback();
}

}  // namespace art
