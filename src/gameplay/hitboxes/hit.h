#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Node;
}

namespace gameplay {

enum class EHitType {
  Rocket,    ///< The blast of an enemy bullet.
  Weapon,    ///< The drill.
  OtherNpc,  ///< The hook letting go of what it held.
  ExplosionHead,
  DeadZone,
  ExplosionBarrel,
  Environment,  ///< A thrown prop.
  Lightning,
  Fire,
  Turret,
};

/// What a collider belongs to.
enum class EHitBoxOwner { NPC, Props, Bullet, Obstacle, None, Boss, BossArmor };

/// Chooses the chips that the drill throws.
enum class EHitMaterialType { Human, Wood, Metal, Stone, Other };

enum class RagdollPartType {
  None,
  Head,
  Hips,
  Spine,
  LeftHip,
  RightHip,
  LeftFoot,
  RightFoot,
  LeftArm,
  RightArm,
  LeftForearm,
  RightForearm,
  Prop,
};

/// A hit on its way from a hitbox to its enemy.
struct RagdollHitInfo {
  RagdollPartType partType = RagdollPartType::None;
  engine::Vec3 position;
  EHitType hitType = EHitType::Rocket;
  float damage = 0;
  engine::Vec3 direction;
  /// The part that was hit. Armour passes none.
  engine::Ref<engine::Node> ragdollTransform;
};

/// Anything that can take damage. Weapons look for it on the node of the collider they meet.
class IHit {
 public:
  virtual ~IHit() = default;

  virtual EHitBoxOwner GetHitBoxOwner() const = 0;
  virtual void Hit(engine::Vec3 hitPosition, float damage, EHitType hitType, engine::Vec3 hitDirection) = 0;
  virtual bool Alive() const = 0;
  virtual bool CanDrill() const = 0;
  /// Where the drill's tip goes when it is aimed at `point`.
  virtual engine::Vec3 GetHitPoint(engine::Vec3 point) const { return point; }
  virtual EHitMaterialType GetHitMaterial() const = 0;
  /// The drill starts and stops working on it. `EndHit` also comes when the tip turned back before it arrived.
  virtual void StartHit() {}
  virtual void EndHit() {}
};

}  // namespace gameplay
