#pragma once

#include <limits>
#include <vector>

#include "engine/tween/tween.h"
#include "gameplay/enemies/npc_behaviour_data.h"
#include "gameplay/hitboxes/hit.h"
#include "gameplay/level/triggerable.h"

namespace engine {
class ActiveRagdoll;
class Animator;
class CharacterMover;
class ParticleSystem;
class Renderer;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace gameplay {

class AbilityController;
class AttachableGear;
class EmotionView;
class FloorHit;
class FootFloorHit;
class HoleDrawer;
class HostileNpcBehaviour;
class IHookedObject;
class NpcBehaviourSettings;
class NpcContainer;
class NpcUiController;
class PathView;
class RagdollHitbox;

/// The body of an enemy, and the plain kind that stays at its post. It waits until a route point or a wave initializes
/// it, and from then on hands itself to its kind's behaviour every frame. What is done to it arrives through its
/// hitboxes, whether it is initialized or not.
class HostileNPC : public TriggerableContainer, public ITriggerable, public IKillCamTrigger {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  ITriggerable* Triggerable() override { return this; }
  bool IsTriggered() const override { return !isAlive; }
  ETriggerType Type() const override { return ETriggerType::Hostile; }
  bool IsInitialized() const override { return isInitialized; }
  void Initialize() override;
  void Clear() override;
  engine::Node* KillCamTransform() const override { return ragdollRootTransform; }

  bool IsAlive() const { return isAlive; }
  float Health() const { return health; }
  /// Where the feet are.
  engine::Vec3 Position() const;
  engine::Quat Rotation() const;
  void SetPosition(engine::Vec3 position);
  void SetRotation(engine::Quat rotation);
  /// The hips.
  engine::Vec3 LookAtPosition() const { return ragdollRootTransform->Position(); }
  engine::Vec3 GetRandomHitPoint() const;
  bool ContainsHookedPart(const IHookedObject* part) const;

  virtual void SetEventLevel() { behaviourData.isEventLevel = true; }
  void InitPath(PathView* path);
  void ResetPath();

  /// The damage rules.
  virtual void ProcessHit(const RagdollHitInfo& info);
  /// With `shouldTriggerOnDeath` whoever waits for it is told inside this call, before the death signals are fired.
  virtual void Kill(engine::Vec3 hitPosition, EHitType hitType, bool shouldTriggerOnDeath);
  void KillByDeadZone();
  /// Ends a running attack, and holds further ones back for `ignoreAttackDuration`.
  virtual void TryStopAttackAnimation();
  virtual void GetUp();
  /// Whether physics has the body, from a fall until it starts to rise.
  bool IsLimp() const;
  void PlayEmotion(engine::Vec2 emotion, bool alive);

  /// Leaves it that share of its speed for `time` real seconds.
  void TryFreezeAbility(float animationSpeedPercent, float time);
  virtual void LightningDamage(float damage);
  virtual void FireDamage(float mainDamage, float repeatDamage, float timeActiveDamage, float damageFrequency);
  virtual void RepeatAfterBurning(float damage);

  // For tools: these fill the lists from what is below the node.
  void FindRagdollBodyParts();
  void FindFloorParts();

  // What the behaviours work with.
  NpcBehaviourData behaviourData;
  engine::Ref<engine::CharacterMover> characterController;
  engine::Ref<engine::Animator> ragdollAnimator;
  engine::Ref<engine::Node> ragdollRootTransform;
  engine::Ref<NpcUiController> npcUiController;
  engine::Ref<engine::ParticleSystem> fireDamageParticleSystem;
  engine::Routine fireDamageCoroutine;
  int damageAmount = 10;
  /// How long it stays down, in seconds.
  float throwDuration = 1;
  /// Impulses on the whole body, in newton seconds.
  float throwForceForward = 1;
  float throwForceUpward = 150;
  float timeStartThrow = 0;
  engine::Vec3 throwDirection;
  /// Its place under the hook while it is held.
  engine::Vec3 hookedLocalPosition;
  engine::Ref<PathView> currentPath;
  int CurrentPathIndex = 0;

 protected:
  virtual void VirtualAwake();
  /// One frame of its kind's behaviour.
  virtual void ProcessBehaviour();
  /// Puts its speeds and timings in force at that share of their normal pace.
  virtual void SetSpeeds(float share);

  virtual void ProcessHook(bool isHook, engine::Node* hookTransform);
  virtual void ProcessOnAddOffset(engine::Vec3 offset);
  virtual void ProcessOnThrow(engine::Vec3 endPoint);
  /// A thrown prop knocks it over.
  virtual void ProcessOnHit(engine::Vec3 direction);
  virtual void ProcessHitSomething(const engine::Collision& collision, RagdollHitbox& hitbox);
  virtual void ProcessDeadZoneHit() {}
  virtual void OnHitStateChanged(RagdollPartType part, bool active);

  virtual void ProcessPlayerDeathSignal(const PlayerDeathSignal& signal);
  virtual void ProcessPlayerReviveSignal(const RevivePlayerSignal& signal);
  virtual void ProcessHookBossSignal(const HookBossSignal&) {}

  /// An ability has taken the last of its health.
  virtual void DeadFromAbility(EHitType hitType);
  virtual void ActionAfterKill() { KickAwayFromCamera(); }
  virtual void SendTriggerableEvent() { OnTriggered.Raise(*this); }
  virtual void DestroyDeadIfNecessary();
  /// The countdown has run out: the body and what fell off it go a second later.
  virtual void DestroyBody();

  void SetHooked(bool isHooked);
  void ShowDead(bool hitOnHead);
  void Wince(engine::Vec2 nextEmotion);
  /// Only the drill leaves one.
  void DrawHole(const RagdollHitInfo& info);

  std::vector<engine::Ref<RagdollHitbox>> hitboxes;
  float health = 100;
  float maxHealth = 100;
  float afterDeathStaySeconds = 5;
  float currentDestroyAfterDeathTimer = std::numeric_limits<float>::max();
  /// The time from which a hit is accepted again.
  float timeLastHit = 0;
  bool isInitialized = false;

  // A kind sets these before the base wakes.
  EHitBoxOwner currentHitBoxOwner = EHitBoxOwner::NPC;
  bool ignoreHook = false;
  bool needThrowAfterHitOtherNpc = true;

  engine::Ref<engine::SignalBus> signalBus;

 private:
  enum class Sensors { None, Feet, Body };

  void OnWake() final;
  void OnStart() final;
  void OnFrame() final;
  void OnDestroy() final;
  void OnBecameInvisible();
  void Connect(RagdollHitbox& hitbox);
  void SetupBehaviourSettings();
  void ResetBehaviourData();
  /// Slow motion, which reaches only enemies that wake while it is active.
  void DowngradeDefaultSpeed(float downgradePercent);
  void SwitchSensors(Sensors sensors);
  void SetHitboxCanHook(bool canHook);

  void ApplyDamage(const RagdollHitInfo& info);
  /// Says whether any health was left.
  bool TakeAbilityDamage(float damage, EHitType hitType);
  void StopEffects();
  void Collapse();
  void DisconnectWeaponGears();
  void EndFreeze();

  void Grab(engine::Node* hookTransform);
  void LetGo();
  void FallOver(engine::Vec3 direction);
  void KickAwayFromCamera();
  void OnRegainBalance();
  bool IsFlying() const;
  void ProcessExplosion(const engine::Collision& collision, const HostileNPC* other);

  /// Knocked off at its death.
  std::vector<engine::Ref<AttachableGear>> gear;
  /// A hit on these is a hit on the enemy. It drops them when it is hooked, too.
  std::vector<engine::Ref<AttachableGear>> weaponGear;
  std::vector<engine::Ref<FootFloorHit>> footFloorHits;
  std::vector<engine::Ref<FloorHit>> floorHits;
  float ignoreAttackDuration = 1.5f;
  float forceAfterKillForward = 100;
  float forceAfterKillUpward = 100;
  /// A thrown prop knocks it over instead of killing it outright.
  bool immortalToObstacles = false;
  float moveSpeed = 2;
  float moveSpeedBack = 3;
  engine::Ref<engine::ParticleSystem> freezeParticleSystem;
  engine::Ref<engine::ParticleSystem> electroParticleSystem;
  engine::Ref<HoleDrawer> drawer;
  /// A dead body is switched off once this is out of every camera's view.
  engine::Ref<engine::Renderer> bodyRenderer;

  engine::Ref<HostileNpcBehaviour> hostileNpcBehaviour;
  engine::Ref<CameraController> cameraController;
  engine::Ref<NpcContainer> npcContainer;
  engine::Ref<NpcBehaviourSettings> npcBehaviourSettings;
  engine::Ref<AbilityController> abilityController;

  engine::Ref<engine::Node> parentTransform;
  engine::Ref<EmotionView> emotionView;
  engine::Ref<engine::ActiveRagdoll> activeRagdoll;
  engine::Ref<engine::Rigidbody> rootRigidbody;
  engine::Tween ignoreAttackSequence;
  engine::Tween freezeTweener;
  bool isAlive = true;
};

}  // namespace gameplay
