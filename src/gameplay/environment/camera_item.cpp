/*
 * Stops the swivel and plays the crash effects when the hook takes the camera, then leaves the
 * rest to LevelItem.
 */
#include "gameplay/environment/camera_item.h"

#include "engine/particles/particle_system.h"
#include "gameplay/environment/camera_animation.h"

namespace gameplay {

void CameraItem::Describe(engine::Fields& fields) {
  LevelItem::Describe(fields);
  fields("cameraAnimation", cameraAnimation);
  fields("crashEffects", crashEffects);
}

bool CameraItem::Hooked(engine::Node* hookObject) {
  // The swivel loops for ever and would go on turning its node after the grab.
  cameraAnimation->Stop();
  for (const auto& effect : crashEffects) effect->Play();
  return LevelItem::Hooked(hookObject);
}

}  // namespace gameplay
