#pragma once

#include <map>
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/inject/lifecycle.h"

namespace gameplay {

class CameraController;
class HostileNPC;
class PlayerController;

/// Keeps a stop from waiting for ever. An enemy that survives a throw can end up behind a wall, behind the player or
/// beyond the claw's reach with no way back; once it has been stuck there for a while it counts as fallen.
class StrayEnemyWatch final : public engine::Object, public engine::ITickable {
 public:
  void Inject(engine::Container& container) override;
  void Tick() override;

 private:
  /// Where an enemy has stayed out of reach, and since when.
  struct Sighting {
    engine::Vec3 place;
    float since = 0;
  };

  void Watch(HostileNPC& npc);
  bool CanBeReached(const HostileNPC& npc) const;

  engine::Ref<PlayerController> player;
  engine::Ref<CameraController> cameraController;
  /// By the enemy's instance id.
  std::map<int, Sighting> strays;
};

}  // namespace gameplay
