#pragma once

#include "gameplay/enemies/behaviours/hostile_melee_npc_behaviour.h"

namespace gameplay {

class ShootController;

/// What the behaviours of shooters and bosses have in common.
class RangedNpcBehaviour : public HostileMeleeNpcBehaviour {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;

 protected:
  /// At the player itself, never at a slot.
  void MoveNpcToPlayer(HostileNPC& npc) override;
  /// Only in an event level does it matter how far away the player is.
  bool IsOutOfRange(const HostileNPC& npc) const;
  /// One frame of being down.
  void Tumble(HostileNPC& npc);

  /// If a shot is due: starts its animation, notes the time and returns true.
  bool TryStartShot(HostileNPC& npc, float& lastShootTime);
  /// Whether nothing has come between the start of a shot and its bullet.
  bool MayRelease(const HostileNPC& npc) const;
  void Release(HostileNPC& npc, engine::Node& spawnPoint, const std::string& bulletName, float delay);

  engine::Ref<ShootController> shootController;

 private:
  void RotateWhenThrowing(HostileNPC& npc);
  void ProceedPlayerReviveSignal(const RevivePlayerSignal&) { ignoreCooldown = true; }

  /// The next shot does not wait for its turn.
  bool ignoreCooldown = false;
};

}  // namespace gameplay
