#pragma once

#include "engine/core/task.h"
#include "gameplay/weapons/base_weapon_controller.h"

namespace engine {
class SignalBus;
}

namespace framework {
class UIManager;
}

namespace gameplay {

class HookSkinView;
class HookView;
struct NpcEliminatedSignal;

/// The far weapon. A shot flies out, grabs the first hookable thing that the claw touches, and brings it back to be
/// held until it is thrown. A boss cannot be pulled: the claw sticks to it until it loses a stage or any enemy dies.
class HookController final : public BaseWeaponController, public engine::ILateTickable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;
  void Tick() override;
  /// Reels the rope to where its ends are drawn, which for a claw in flight is part of a step behind where the frame's
  /// callbacks see it.
  void LateTick() override;

  /// Any distance will do: a shot at something out of reach just falls short.
  bool CanUse(const engine::RaycastHit& hit, float sqrDistance) const override;
  void Activate(const engine::RaycastHit& hit, const engine::Ray& ray) override;
  /// Drops what is held, which takes a hit, and brings the hand and the fingers to rest.
  void Deactivate() override;
  void ShowUpgradeVFX() override;

  // Both do nothing until the claw is back with its catch. Nor does a touch on the catch itself.
  void ThrowAttachedObject(const engine::RaycastHit& hit);
  void ThrowAttachedObject(engine::Vec3 destination);

  bool HasAttachedObject() const { return hasAttachedObject; }
  IHookedObject* AttachedObject() const { return hasAttachedObject ? currentHit.Get() : nullptr; }
  /// `None` while nothing is held.
  EHitBoxOwner AttachObjectOwner() const;
  /// Whether the claw is away from the hand.
  bool IsMoving() const { return isMoving; }
  /// Whether the claw sits on a boss.
  bool IsOnBoss() const { return isHitBoss; }
  HookView& View() const { return *hookView; }

  // How far along its own axis the claw would have to move for its holding point to rest on a surface: on whatever is
  // ahead of it, or on the near side of that node.
  engine::Vec3 CalculateHookOffset();
  engine::Vec3 CalculateOffsetFromObject(const engine::Node& hookObj);
  static engine::Vec3 Multiple(engine::Vec3 a, engine::Vec3 b) { return a * b; }

 private:
  HookSkinView& Skin() const;
  void StartFlight(engine::Task task);
  engine::Task Shoot(engine::Vec3 point, engine::Node* connectionPoint);
  void OnHookSomething(IHookedObject& hookedObject, IHit* hookedHit, engine::Vec3 position);
  engine::Task Grab(engine::Ref<IHookedObject> hookedObject, engine::Ref<IHit> hookedHit);
  void StickToBoss(IHookedObject& part);
  /// Tells the boss that the claw has left it for good. A lost stage needs no word: the boss forgets the hook as it
  /// takes up its next stage.
  void LetGoOfBoss();
  void FollowBoss();
  void UnhookBoss();
  engine::Task ReturnFromBoss();
  bool CanThrow() const { return AttachedObject() && !isMoving; }
  /// Gives up the catch and returns it; null if there was none.
  IHookedObject* Release();
  void OnNpcEliminatedSignal(const NpcEliminatedSignal& signal);
  engine::Vec3 OffsetTo(const std::optional<engine::RaycastHit>& surface);

  engine::Ref<HookView> hookView;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<framework::UIManager> uiManager;

  /// What has accepted the grab. It counts as attached a moment later, once it has settled on the claw.
  engine::Ref<IHookedObject> currentHit;
  engine::Ref<IHit> _hit;
  bool hasAttachedObject = false;

  bool isMoving = false;
  bool isMoveBack = false;
  /// A shot grabs only once.
  bool hookedSomething = false;
  engine::Routine flight;
  engine::Routine grab;
  engine::Subscription heldObjectDies;

  bool isHitBoss = false;
  /// The part of the boss that the claw rides on, the claw's place on it, and the point that the claw faces.
  engine::Ref<IHookedObject> hookedBossPart;
  engine::Ref<engine::Node> hookedObjectTransform;
  engine::Vec3 hookedBossPosition;
  engine::Ref<engine::Node> connectionBossHookedObjectTransform;
};

}  // namespace gameplay
