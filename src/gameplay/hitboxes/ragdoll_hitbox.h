#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "gameplay/hitboxes/hit.h"
#include "gameplay/weapons/hooked_object.h"

namespace gameplay {

class ConnectingPoints;
class HitboxSettings;

/// What weapons meet on one part of an enemy's body. It keeps no health: it filters hits, grabs and contacts and
/// passes them on as events, to which its enemy applies the rules.
class RagdollHitbox : public engine::Component, public IHit, public IHookedObject, public engine::ICollisionListener {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  EHitBoxOwner GetHitBoxOwner() const override { return hitBoxOwner; }
  void Hit(engine::Vec3 hitPosition, float damage, EHitType hitType, engine::Vec3 hitDirection) override;
  bool Alive() const override { return isLive && !invisible; }
  bool CanDrill() const override { return Alive() && canDrill; }
  EHitMaterialType GetHitMaterial() const override { return hitMaterialType; }
  void StartHit() override { OnHitStateChanged.Raise(ragdollPartType, true); }
  void EndHit() override { OnHitStateChanged.Raise(ragdollPartType, false); }

  /// A boss hears of the grab even when it is refused.
  bool Hooked(engine::Node* hookObject) override;
  void UnHooked() override { OnHook.Raise(false, nullptr); }
  void Throw(engine::Vec3 destination) override { OnThrow.Raise(destination); }
  void AddOffset(engine::Node* hookConnectionPoint) override;
  bool CanHook() const override { return Alive(); }
  engine::Rigidbody* GetRigidbody() const override;
  engine::Node* GetConnectionPoint(engine::Vec3 hookPosition) const override;

  void OnCollisionEnter(const engine::Collision& collision) override;

  /// An inactive hitbox reports neither hits nor contacts.
  virtual void SetActiveHitbox(bool active) { isActive = active; }
  void SetHitBoxOwner(EHitBoxOwner owner) { hitBoxOwner = owner; }
  void SetLive(bool live) { isLive = live; }
  void SetCanDrill(bool allowed) { canDrill = allowed; }
  /// Says that armour covers the part.
  void SetInvisible(bool covered) { invisible = covered; }
  void SetIgnoreHook(bool ignore) { ignoreHook = ignore; }
  void SetCanHook(bool allowed) { canHook = allowed; }
  void MarkAsBoss() { isBoss = true; }

  // These work on the part's own body, and do nothing without one.
  virtual void SetRagdollEnabled(bool enabled);
  virtual void SetRagdollCollisionsActive(bool enabled);
  void ResetRagdollRigidbody();

  engine::Event<const RagdollHitInfo&> OnHit;
  /// Takes the place of `OnHit` while the part is covered.
  engine::Event<const RagdollHitInfo&> OnInvisibleHit;
  engine::Event<const engine::Collision&, RagdollHitbox&> OnHitSomething;
  /// Grabbed, with the hook's node, or let go, without.
  engine::Event<bool, engine::Node*> OnHook;
  engine::Event<engine::Vec3> OnAddOffset;
  engine::Event<engine::Vec3> OnThrow;
  /// The drill starts or stops working on the part.
  engine::Event<RagdollPartType, bool> OnHitStateChanged;
  /// For kinds of hitbox that notice a fall by themselves; this one never raises it.
  engine::Event<> DeadZoneHit;

  RagdollPartType ragdollPartType = RagdollPartType::None;

 protected:
  void OnWake() final { VirtualAwake(); }
  void OnDestroy() final { VirtualDestroy(); }
  virtual void VirtualAwake();
  virtual void VirtualDestroy() {}

  /// Whether a hit gets through now; if so, the pause before the next one starts.
  bool TryAcceptHit();

  engine::Ref<engine::Rigidbody> rigidbody;
  EHitBoxOwner hitBoxOwner = EHitBoxOwner::Props;
  bool isActive = true;
  bool isLive = false;
  bool invisible = false;
  bool isBoss = false;

 private:
  void SwitchBody(bool kinematic, bool detectCollisions);

  EHitMaterialType hitMaterialType = EHitMaterialType::Human;
  /// The body that the hook pulls.
  engine::Ref<engine::Rigidbody> connectedRg;
  engine::Ref<ConnectingPoints> connectingPoints;

  engine::Ref<HitboxSettings> hitboxSettings;
  /// The time from which a hit is accepted again.
  float timeLastHit = 0;
  bool canDrill = true;
  bool ignoreHook = false;
  bool canHook = true;
};

}  // namespace gameplay
