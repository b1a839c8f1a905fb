#pragma once

#include <functional>
#include <memory>

#include "art/eyes/eyes_handler.h"
#include "art/eyes/eyes_movement_settings.h"

namespace art {

/// Moves a handler's focus point over time, and fades the eyes' weight in when it starts and out when it stops.
class BaseEyesMovement : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  virtual void Init(EyesHandler* eyes);
  virtual void SetTarget(engine::Vec3 target);
  virtual void StartMovement();
  virtual void StopMovement();
  /// True from the start until the fade that follows a stop has ended.
  bool IsMoving() const { return moving; }

 protected:
  virtual void UpdateHandler();
  virtual void OnStartMovement() = 0;
  virtual void OnStop() = 0;

  /// Reports once a frame, beginning with this one and ending with 1; not at all for a duration of 0.
  static engine::Task DoProgress(float duration, std::function<void(float)> onProgress);

  std::shared_ptr<EyesMovementSettings> settings;
  engine::Ref<EyesHandler> handler;
  engine::Vec3 currFocusPos;
  engine::Vec3 targetFocusPos;

 private:
  void OnFrame() override;
  void LerpWeight(float from, float to, std::function<void()> callback);
  engine::Task Fade(float from, float to, std::function<void()> callback);
  void KillLerping() { lerpingWeight.Stop(); }

  engine::Routine lerpingWeight;
  float weight = 0;
  bool moving = false;
};

}  // namespace art
