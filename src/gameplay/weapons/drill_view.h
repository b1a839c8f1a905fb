#pragma once

#include "engine/core/event.h"
#include "gameplay/hitboxes/hit.h"
#include "gameplay/weapons/base_weapon.h"

namespace gameplay {

class DrillMovement;
class DrillSkinView;
class IDrillStats;

struct DrillMaterialParticle {
  void Describe(engine::Fields& fields);

  EHitMaterialType HitMaterialType = EHitMaterialType::Human;
  engine::Ref<engine::ParticleSystem> DrillParticle;
};

/// The drill in the player's hand. It also keeps the heat, which rises with every frame of drilling, falls while the
/// tip is away from a target, and bursts the drill at the skin's limit.
class DrillView final : public BaseWeapon {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  engine::Tween OnEnter(engine::Vec3 point, engine::Node* transformOfPoint) override;
  engine::Tween OnExit() override;
  void OnAct() override;
  AbilityList GetAbilities() const override;

  /// Whole and cold again.
  void Revive();
  void UpdateSkin(DrillSkinView& skin);
  /// Puts off the overheat by that share of the skin's time. The gauge still fills as before, and then stays full.
  void ChangeOverheatTimePercent(float percent) { addOverheatTimePercent = percent; }

  void PlayDrillVfx(EHitMaterialType material);
  void StopDrillVfx();
  void PlayOverheatVfx();

  // Of the tip.
  engine::Vec3 Position() const;
  engine::Vec3 Direction() const;
  /// From 0 to 1.
  float OverheatProgress() const;

  engine::Event<> OnOverheated;
  /// Carries the progress, and whether the drill is cooling.
  engine::Event<float, bool> OnOverheatProgressChanged;
  /// The tip has reached its target, and is back at rest.
  engine::Event<> OnEntered;
  engine::Event<> OnExited;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void ShowElement(EAbilityType type) override { elementParticles.Play(type); }
  void AwaitArrival(void (DrillView::*handler)());
  void ProcessEntered();
  void ProcessExited();
  void SetHumming(bool on);
  void SetHeat(float seconds, bool cooling);
  void Overheat();

  /// Where the arm comes from: while drilling, the tip points away from here.
  engine::Ref<engine::Node> drillFromRotationPoint;
  engine::Ref<DrillMovement> drillMovement;
  /// How fast the parts fly up at an overheat, in metres a second.
  float drillExplosionForce = 0;
  std::vector<DrillMaterialParticle> drillMaterialParticles;
  engine::Ref<engine::ParticleSystem> overheatParticleSystem;
  ElementParticles elementParticles;
  engine::Ref<DrillSkinView> drillSkinView;

  engine::Ref<IDrillStats> weaponStatsProvider;
  /// The heat: seconds of drilling that have not cooled off.
  float currentDrillTime = 0;
  float addOverheatTimePercent = 0;
  bool alive = true;
  bool humming = false;
  engine::Vec3 defaultMovementPositionLocal;
  engine::Tween coolingTween;
  engine::Subscription arrival;
};

}  // namespace gameplay
