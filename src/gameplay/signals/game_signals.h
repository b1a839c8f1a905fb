#pragma once

#include "gameplay/abilities/ability_type.h"
#include "gameplay/hitboxes/hit.h"
#include "gameplay/player/death_data_provider.h"

// The records that gameplay broadcasts. `SignalsInstaller` declares them on the game scene's bus.
namespace gameplay {

class HostileNPC;

// Enemies

/// An enemy has been activated and starts to behave. A boss sends `ActiveBossInfoSignal` instead.
struct NpcInitializedSignal {
  engine::Ref<HostileNPC> Npc;
};

/// An enemy has died. Its route point has been told already; `DeathNpcSignal` follows.
struct NpcEliminatedSignal {
  engine::Ref<HostileNPC> NPC;
};

struct DeathNpcSignal {
  EHitType HitType = EHitType::Rocket;
  /// Where the body is.
  engine::Vec3 Point;
  /// Where the killing hit landed.
  engine::Vec3 HitPoint;
};

/// A living enemy in flight has struck something.
struct NpcExplosionSignal {
  engine::Ref<HostileNPC> Npc;
  engine::Vec3 Point;
};

enum class EFloorHitType { Foot, Other };

struct HitFloorSignal {
  EFloorHitType HitType = EFloorHitType::Other;
  engine::Vec3 HitPosition;
};

// Bosses. Their health is counted in stages.

struct HookBossSignal {
  /// The body part that the claw has caught.
  engine::Ref<engine::Node> TargetTransform;
};

/// A boss has lost a stage and lives on.
struct BossChangeStageSignal {};

/// A boss has lost a stage, perhaps its last.
struct BossChangeHealthSignal {
  int CurrentHealth = 0;
};

/// A boss fight starts, goes on after a revive, or (not `Active`) has ended with the boss's death.
struct ActiveBossInfoSignal {
  bool Active = false;
  int TotalHealth = 0;
  int CurrentHealth = 0;
};

// The player

struct PlayerGetDamageSignal {
  int DamageAmount = 0;
  /// The cause to record if the hit is fatal.
  gameplay::DeathType DeathType = gameplay::DeathType::Overheat;
};

struct PlayerHpChangedSignal {
  int CurrentHp = 0;
  /// From 0 to 1.
  float PercentHp = 0;
};

/// An extra life has been spent in place of a death.
struct PlayerLifeLostSignal {};

struct PlayerDeathSignal {};

struct RevivePlayerSignal {};

struct DrillOverheatProgressSignal {
  /// From 0 to 1.
  float Progress = 0;
  bool Coolling = false;
};

// The level

struct RoomChangedSignal {
  /// The index of the room that is entered.
  int RoomNumber = 0;
};

struct LevelCompletedSignal {};

struct EventStepStartedSignal {
  int WaveIndex = 0;
  bool IsAbilityStep = false;
  int VisualWaveIndex = 0;
};

/// Comes after the next step's `EventStepStartedSignal`.
struct EventStepCompletedSignal {};

// Abilities

struct AbilityActivatedSignal {
  EAbilityType AbilityType = EAbilityType::None;
};

struct AddHpToPlayerSignal {
  float AddAmountHp = 0;
};

struct IncreaseMaxHpSignal {
  float AddAmountHp = 0;
};

struct AddExtraLifeSignal {};

struct AddPercentHpToPlayer {
  /// A fraction: 0.05 is five percent.
  float Percent = 0;
  /// Of the maximum that the level started with, not the present one.
  bool ForBase = false;
};

struct ShowUpgradeVFXSignal {
  EAbilityType AbilityType = EAbilityType::None;
};

struct AddTurretSignal {};

struct ImproveTurretSignal {};

}  // namespace gameplay
