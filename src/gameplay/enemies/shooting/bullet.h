#pragma once

#include <string>
#include <vector>

#include "engine/physics/collision.h"
#include "gameplay/hitboxes/debris.h"
#include "gameplay/hitboxes/hit.h"
#include "gameplay/weapons/hooked_object.h"

namespace engine {
class Trail;
}

namespace gameplay {

class ConnectingPoints;
class HostileNPC;
class ITriggerable;

/// An enemy's rocket or bomb, which the player can drill apart or catch and throw back. It only reports what happens
/// to it; `ShootController` pools it, flies it and blows it up.
class Bullet final : public engine::Component,
                     public IHit,
                     public IHookedObject,
                     public engine::ICollisionListener,
                     public engine::ITriggerListener {
 public:
  void Describe(engine::Fields& fields) override;

  /// Makes it whole and puts it into use, ignoring collisions.
  void Activate();
  void Deactivate();
  void ResetBullet();
  void Shot() { isShot = true; }
  /// Takes effect after `delayProcess` real seconds; for 0, with the next tween update.
  void SetIgnoreCollision(bool ignore, float delayProcess);
  /// True only the first time that a target is asked about in one flight.
  bool CanHit(ITriggerable* target);
  void BulletPause();

  bool Active() const { return active; }
  bool IsShot() const { return isShot; }

  EHitBoxOwner GetHitBoxOwner() const override { return hitBoxOwner; }
  /// Only the drill harms it, and the hook breaks it by letting go of it without a throw.
  void Hit(engine::Vec3 hitPosition, float damage, EHitType hitType, engine::Vec3 hitDirection) override;
  bool Alive() const override { return active; }
  bool CanDrill() const override { return active; }
  EHitMaterialType GetHitMaterial() const override { return hitMaterialType; }

  bool Hooked(engine::Node* hookObject) override;
  void UnHooked() override;
  void Throw(engine::Vec3 destination) override;
  void AddOffset(engine::Node* hookConnectionPoint) override;
  bool CanHook() const override { return true; }
  engine::Rigidbody* GetRigidbody() const override;
  engine::Node* GetConnectionPoint(engine::Vec3 hookPosition) const override;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  /// The drill has broken it, at that point.
  engine::Event<Bullet&, engine::Vec3> PlayerHit;
  /// It has to explode.
  engine::Event<Bullet&> HitSomething;
  /// It has reached the player's body.
  engine::Event<Bullet&> HitPlayer;
  /// The hook has thrown it at that point.
  engine::Event<Bullet&, engine::Vec3> ThrowBullet;

  /// Its template's name below "Game/Bullets/", by which the pool knows it.
  std::string bulletName;
  /// To the player.
  int damage = 5;
  /// The damage and the reach of its explosion.
  float explosionPower = 0;
  float radius = 0;
  /// In metres a second: towards the player, and when thrown back.
  float speed = 0;
  float speedMoveBack = 0;
  /// Who fired it, until the hook takes it.
  engine::Ref<HostileNPC> owner;

 private:
  struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 scale;
  };

  void OnWake() override;
  void OnDestroy() override { Debris::Destroy(bulletParts); }
  void Reassemble();
  void SwitchCollisions(bool ignore);
  void ActiveParts(engine::Vec3 point);
  void BreakOnDrill(engine::Vec3 point);

  engine::Ref<engine::Rigidbody> rg;
  engine::Ref<engine::Collider> collider;
  EHitMaterialType hitMaterialType = EHitMaterialType::Other;
  EHitBoxOwner hitBoxOwner = EHitBoxOwner::Bullet;
  bool explosionInsteadHook = false;
  /// A boss's bullet passes through the world until it is thrown.
  bool isBoss = false;
  engine::Ref<engine::Node> bulletView;
  engine::Ref<engine::Node> partsRoot;
  Debris::Pieces bulletParts;
  float partsExplossionForce = 50;
  engine::Ref<ConnectingPoints> connectionPoint;
  engine::Ref<engine::Trail> trailRenderer;

  std::vector<Pose> partsDefaultPoses;
  std::vector<engine::Ref<ITriggerable>> hitted;
  bool active = false;
  bool isShot = false;
  bool isHeld = false;
  bool isThrow = false;
  bool isPlayerHit = false;
  bool ignoreCollision = true;
};

}  // namespace gameplay
