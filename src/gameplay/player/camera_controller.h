#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace gameplay {

class PlayerSettings;

/// The game's one camera rig. The player controller tells it where to be; it turns by itself, on unscaled time,
/// towards its look-at point or for a moment towards a falling enemy.
class CameraController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  engine::Camera& Camera() const;
  engine::Vec3 Forward() const;
  engine::Vec3 Up() const;
  engine::Quat Rotation() const { return rotation; }
  /// The player's position as last pushed, without the eye's offset.
  engine::Vec3 CameraPosition() const { return cameraPosition; }
  engine::Vec3 ShakeShift() const { return shakeShift; }
  /// Whether the point is in front of the camera and within the middle 40 % of the width and 80 % of the height.
  bool InsideCameraView(engine::Vec3 position) const;

  void SetPosition(engine::Vec3 position);
  void ForceSetRotation(engine::Quat newRotation);
  void SetLookAtPoint(std::optional<engine::Vec3> point) { lookAtPoint = point; }
  /// Follows the node for the settings' kill-cam time, or until no enemy has been in line with it for a while.
  void SetLookAtTransform(engine::Node* target);

  /// As long and as hard as the settings say.
  void Shake();
  void ShakeWithVignette();
  void Shake(float duration, float maxShiftDistance, bool withVignette);
  void ActiveVignette(bool active);
  void SetLightActive(bool active);

 private:
  void OnWake() override;
  void OnFrame() override;
  void LookAtPoint(engine::Vec3 point);
  bool CheckKillCamObjectVisible();
  void Place();
  engine::Task ShakeRoutine(float duration, float maxShiftDistance, bool withVignette);

  engine::Ref<engine::ParticleSystem> vignetteParticleSystem;
  engine::Ref<engine::Node> lightRoot;
  /// How long the kill cam's target may stay hidden, in seconds.
  float killCamRayCastMaxTime = 0.5f;

  engine::Ref<PlayerSettings> playerSettings;
  mutable engine::Ref<engine::Camera> camera;
  engine::LayerMask nonCharacterLayerMask;
  engine::LayerMask npcLayerMask;

  std::optional<engine::Vec3> lookAtPoint;
  engine::Ref<engine::Node> trLookAtOverriden;
  float lookAtOverrideTimeLeft = 0;
  float killCamRayCastTimer = 0;
  engine::Vec3 cameraVelocity;
  engine::Quat rotation;
  engine::Vec3 cameraPosition;
  engine::Vec3 shakeShift;
};

}  // namespace gameplay
