#pragma once

#include "gameplay/player/base_player_controller.h"

namespace gameplay {

using PointToMove = BasePlayerController::PointToMove;

/// The rings of places around a standing player, which make melee enemies surround it instead of piling up. The player
/// controller of an event level implements it, and its slots stay where they are for as long as the level lasts.
class IApproachSlots {
 public:
  virtual ~IApproachSlots() = default;

  /// The nearest free slot of the innermost ring that has one, or else the nearest of the outermost ring. With
  /// `reserve` it is reserved for an enemy that is already close to it.
  virtual PointToMove& GetEmptyPoint(HostileNPC& npc, bool reserve) = 0;
  /// Null frees the slot.
  virtual void UpdatePointState(int line, int index, HostileNPC* reservedNpc) = 0;
};

}  // namespace gameplay
