#pragma once

#include <string_view>

/// What enemies and their behaviours set on an enemy's animator.
namespace gameplay::NpcAnimator {

// Flags
inline constexpr std::string_view IsRunning = "IsRunning";
inline constexpr std::string_view Grab = "Grab";
inline constexpr std::string_view GetDamage = "GetDamage";
inline constexpr std::string_view HaveShield = "HaveShield";

// Numbers
inline constexpr std::string_view AttackActionType = "AttackActionType";  ///< 1 or 2.
inline constexpr std::string_view DamageType = "DamageType";              ///< 1 head, 2 hips, 0 any other part.
inline constexpr std::string_view IdleIndex = "IdleIndex";                ///< 1 once a shooter has lowered its weapon.

// Triggers
inline constexpr std::string_view Idle = "Idle";  ///< Also the name of the state that it leads to.
inline constexpr std::string_view PerformAttack = "PerformAttack";
inline constexpr std::string_view StartGetDamage = "StartGetDamage";
inline constexpr std::string_view Shoot = "ShootAttack";

}  // namespace gameplay::NpcAnimator
