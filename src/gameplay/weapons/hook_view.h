#pragma once

#include <vector>

#include "gameplay/weapons/base_weapon.h"
#include "gameplay/weapons/hook_trigger.h"

namespace engine {
class Renderer;
}

namespace gameplay {

class AbilityController;
class HookSkinView;
class IHookStats;

/// The grapple in the player's hand: it flies the claw out and back. Flights advance with the physics, and killing one
/// ends it where the claw is.
class HookView final : public BaseWeapon {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// The claw faces `point`, and flies its whole reach along the line through `transformOfPoint`.
  engine::Tween OnEnter(engine::Vec3 point, engine::Node* transformOfPoint) override;
  engine::Tween OnExit() override;
  void OnAct() override {}
  AbilityList GetAbilities() const override;

  /// `speed` is in metres a second.
  engine::Tween HookToPoint(engine::Vec3 point, float speed, bool isLocal);
  void StopClaw();
  void AimClawAt(engine::Vec3 point);
  /// Points +Y along `right`.
  static engine::Quat YLookRotation(engine::Vec3 right, engine::Vec3 up);

  void TryUnhookStuckItems();
  void UpdateSkin(HookSkinView& skin);
  HookSkinView& Skin() const { return *hookSkinView; }
  /// How far the claw flies, in metres.
  float Reach() const;

  HookTouchEvent OnHookSomething;

 private:
  void OnWake() override;
  void ShowElement(EAbilityType type) override;
  void ListenToClaw();
  /// In the hand the claw and its rope are gear, drawn over the world; once the claw has left it they are in the world,
  /// and hidden by what stands in front of them.
  void DrawClawAsGear(bool inHand);
  void OnTriggered(IHookedObject& hookedObject, IHit* hit, engine::Vec3 position);
  void OnEventStepStarted();

  /// Its local position is where the hand reaches to while the claw is out or holds something.
  engine::Ref<engine::Node> handPointToShoot;
  engine::Ref<HookSkinView> hookSkinView;

  engine::Ref<IHookStats> hookSettings;
  engine::Ref<AbilityController> abilityController;
  float addSpeedPercent = 0;
  float addDistancePercent = 0;
  engine::Subscription clawTouches;
  /// Those of the claw and the rope.
  std::vector<engine::Ref<engine::Renderer>> clawRenderers;
};

}  // namespace gameplay
