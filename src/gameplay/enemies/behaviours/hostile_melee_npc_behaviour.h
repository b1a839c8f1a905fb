#pragma once

#include "gameplay/enemies/behaviours/base_npc_behaviour.h"

namespace gameplay {

/// Walks an enemy into the player's view and up to striking distance, or in an event level to a slot, and strikes.
class HostileMeleeNpcBehaviour : public BaseNpcBehaviour {
 public:
  void Initialize() override;
  void ProcessNpcBehaviour(HostileNPC& npc);

 protected:
  void LandAttack(HostileNPC& npc) override;

 private:
  void Chase(HostileNPC& npc);
  /// Keeps the enemy's slot up to date, and says whether it still has a way to go.
  bool CheckMoveNextPoint(HostileNPC& npc);
  void MoveUpToInnerRing(HostileNPC& npc);
};

}  // namespace gameplay
