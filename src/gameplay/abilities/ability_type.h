/*
 * Lists the keys for finding abilities. An improvement has its own key, so it can be active beside
 * the ability it improves.
 */
#pragma once

namespace gameplay {

enum class EAbilityType {
  None,
  SmallHp,
  BigHp,
  IncreaseMaxHp,
  ExtraLife,
  DrillVampirism,
  IncreaseDrillDamage,
  IncreasedOverheatTime,
  IncreasedHookSpeed,
  IncreasedMaxDistanceHook,
  IncreasedPercentGetBarrel,
  ExplosiveEnemy,
  Freezing,
  ImproveFreezing,
  Fire,
  ImproveFire,
  Lightning,
  ImproveLightning,
  Slowmo,
  ImproveSlowmo,
  Turret,
  ImproveTurret,
};

}  // namespace gameplay
