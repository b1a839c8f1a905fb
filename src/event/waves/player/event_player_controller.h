#pragma once

#include "gameplay/enemies/approach_slots.h"

namespace gameplay {
class NpcBehaviourSettings;
}

namespace event {

class EventLevelView;

/// The player of an arena, who leaves the standing point only when the claw pulls it to a boss, and stays there until
/// it is sent back.
class EventPlayerController final : public gameplay::BasePlayerController, public gameplay::IApproachSlots {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;
  void Tick() override;

  void Reset() override;
  void GoToTruePos() override;
  /// Starts the way to a part of a boss.
  void OverridePosition(engine::Node* target);

  PointToMove& GetEmptyPoint(gameplay::HostileNPC& npc, bool reserve) override;
  void UpdatePointState(int line, int index, gameplay::HostileNPC* reservedNpc) override;

 private:
  void ProcessHookBossSignal(const gameplay::HookBossSignal& signal) override;
  void ProcessPlayerDeathSignal(const gameplay::PlayerDeathSignal&) override;
  void ProcessRevivePlayerSignal(const gameplay::RevivePlayerSignal&) override { isAlive = true; }
  void Move() override;
  void MoveHome();
  void CreatePoints();

  engine::Ref<EventLevelView> eventLevelView;
  engine::Ref<gameplay::NpcBehaviourSettings> npcBehaviourSettings;
  bool canMove = true;
};

}  // namespace event
