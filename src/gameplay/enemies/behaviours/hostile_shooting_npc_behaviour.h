#pragma once

#include "gameplay/enemies/behaviours/ranged_npc_behaviour.h"

namespace gameplay {

class HostileShootingNPC;

/// Turns a shooter to the player and fires at its own pace. One that has lost its weapon fights hand to hand.
class HostileShootingNpcBehaviour final : public RangedNpcBehaviour {
 public:
  void Initialize() override;

  void ProcessNpcBehaviour(HostileShootingNPC& npc);
  void ShootToPlayer(HostileShootingNPC& npc);
  void StopShooting(HostileShootingNPC& npc);

 private:
  void MoveNpcToPlayer(HostileNPC& npc) override;
  bool IsKnockedOutOfSight(const HostileNPC& npc) const;
  void StandAndShoot(HostileShootingNPC& npc);
};

}  // namespace gameplay
