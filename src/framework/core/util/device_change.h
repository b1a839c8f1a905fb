#pragma once

#include "engine/platform/screen.h"
#include "engine/scene/component.h"

namespace framework {

/// Watches the screen's size and the device's orientation. One is meant per process, in a scene that stays loaded:
/// once one has been destroyed, no other checks again. It waits in scaled time, so a paused game reports nothing.
class DeviceChange final : public engine::Component {
 public:
  static constexpr float CheckDelay = 0.5f;

  /// Carries the new size in pixels.
  static engine::Event<engine::Vec2>& OnResolutionChange();
  /// Lying flat, or an orientation that cannot be told, is no change.
  static engine::Event<engine::DeviceOrientation>& OnOrientationChange();

 private:
  void OnStart() override { StartWhileActive(CheckForChange()); }
  void OnDestroy() override;
  engine::Task CheckForChange();
};

}  // namespace framework
