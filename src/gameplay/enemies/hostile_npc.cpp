/*
 * Runs an enemy's body from waking to removal. Waking subscribes it to its hitboxes, weapon gear,
 * ragdoll balance and the signal bus; from Initialize until death, OnFrame passes it to its
 * behaviour. Hits and abilities lower the shared health, and once that is used up they meet in
 * Kill, which collapses the ragdoll, tells listeners and lets the removal countdown run. The flags
 * in behaviourData are the link to the behaviour classes, while isAlive gates hits, freezing,
 * collisions and getting up.
 */
#include "gameplay/enemies/hostile_npc.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/active_ragdoll.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/ragdoll_balance.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "framework/modules/audio/audio_manager.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/abilities/upgrade_abilities.h"
#include "gameplay/effects/floor_hit.h"
#include "gameplay/effects/haptic_queue.h"
#include "gameplay/effects/hole_drawer.h"
#include "gameplay/enemies/animator_parameters.h"
#include "gameplay/enemies/behaviours/hostile_npc_behaviour.h"
#include "gameplay/enemies/emotion_view.h"
#include "gameplay/enemies/npc_behaviour_settings.h"
#include "gameplay/enemies/npc_container.h"
#include "gameplay/enemies/npc_ui_controller.h"
#include "gameplay/enemies/path_view.h"
#include "gameplay/hitboxes/attachable_gear.h"
#include "gameplay/hitboxes/ragdoll_hitbox.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/util/utils.h"

namespace gameplay {

using namespace engine;

namespace {

/// After a hit, only the drill gets through for this many seconds.
constexpr float kHitPause = 0.2f;
constexpr float kHitSoundCooldown = 0.5f;
constexpr float kHoleRadius = 0.2f;
/// A body is destroyed this many seconds after its countdown has come down to them.
constexpr float kRemovalDelay = 1;
/// For this many seconds after a throw, brushing the scenery is no impact.
constexpr float kThrowGrace = 0.25f;

// Sounds are optional: without an audio manager the call does nothing.
void PlaySound(std::string_view name, float cooldown) {
  if (const auto audio = framework::AudioManager::Instance()) audio->PlaySound(name, 1, cooldown);
}

// Wraps the raw pointers found in Refs, so that the result can be stored in the member lists.
template <class T>
std::vector<Ref<T>> AllBelow(Node& node) {
  const std::vector<T*> found = node.GetAllInChildren<T>();
  return {found.begin(), found.end()};
}

/// What the body of the dead passes through: the player's own, which walks on over it rather than shoving it along.
/// The living and the fallen who will get up stay out of the player's way.
void LetThrough(const ActiveRagdoll& ragdoll, bool dead) {
  const LayerMask passed = dead ? LayerMask::Of({"PlayerBody"}) : LayerMask();
  for (const Ref<Rigidbody>& limb : ragdoll.Limbs()) {
    if (limb) limb->SetPassesThrough(passed);
  }
}

}  // namespace

// Set-up

void HostileNPC::Describe(Fields& fields) {
  // Each key repeats the member's name. Values worked out while running, such as maxHealth, have
  // no entry.
  fields("characterController", characterController);
  fields("afterDeathStaySeconds", afterDeathStaySeconds);
  fields("ragdollAnimator", ragdollAnimator);
  fields("hitboxes", hitboxes);
  fields("gear", gear);
  fields("weaponGear", weaponGear);
  fields("ragdollRootTransform", ragdollRootTransform);
  fields("health", health);
  fields("throwDuration", throwDuration);
  fields("throwForceForward", throwForceForward);
  fields("throwForceUpward", throwForceUpward);
  fields("ignoreAttackDuration", ignoreAttackDuration);
  fields("forceAfterKillForward", forceAfterKillForward);
  fields("forceAfterKillUpward", forceAfterKillUpward);
  fields("behaviourData", behaviourData);
  fields("npcUiController", npcUiController);
  fields("immortalToObstacles", immortalToObstacles);
  fields("footFloorHits", footFloorHits);
  fields("floorHits", floorHits);
  fields("moveSpeed", moveSpeed);
  fields("moveSpeedBack", moveSpeedBack);
  fields("damageAmount", damageAmount);
  fields("freezeParticleSystem", freezeParticleSystem);
  fields("electroParticleSystem", electroParticleSystem);
  fields("fireDamageParticleSystem", fireDamageParticleSystem);
  fields("drawer", drawer);
  fields("bodyRenderer", bodyRenderer);
}

// Has to run before OnWake, which already dereferences npcContainer, abilityController,
// npcBehaviourSettings and signalBus.
void HostileNPC::Inject(Container& container) {
  hostileNpcBehaviour = container.Resolve<HostileNpcBehaviour>();
  cameraController = container.Resolve<CameraController>();
  signalBus = container.Resolve<SignalBus>();
  npcContainer = container.Resolve<NpcContainer>();
  npcBehaviourSettings = container.Resolve<NpcBehaviourSettings>();
  abilityController = container.Resolve<AbilityController>();
}

void HostileNPC::FindRagdollBodyParts() {
  hitboxes = AllBelow<RagdollHitbox>(*GetNode());
  gear = AllBelow<AttachableGear>(*GetNode());
}

void HostileNPC::FindFloorParts() {
  footFloorHits = AllBelow<FootFloorHit>(*GetNode());
  floorHits = AllBelow<FloorHit>(*GetNode());
  // A foot sensor is a FloorHit too, so the search above can return it. The two lists must not
  // overlap: with Sensors::Feet, SwitchSensors would switch a foot on in its first loop and off
  // again in its second.
  std::erase_if(floorHits, [](const Ref<FloorHit>& sensor) { return sensor.As<FootFloorHit>() != nullptr; });
}

void HostileNPC::OnWake() {
  npcContainer->RegisterNpc(this);
  SetupBehaviourSettings();
  VirtualAwake();
  // Taken after VirtualAwake, so that health changed by an override there is counted.
  maxHealth = health;
}

void HostileNPC::VirtualAwake() {
  behaviourData.defaultPosition = Position();
  // Remembered because Grab hangs the mover's node under the hook, and LetGo needs the old parent
  // to put it back.
  parentTransform = characterController->GetNode()->Parent();
  for (const Ref<RagdollHitbox>& hitbox : hitboxes) Connect(*hitbox);
  for (const Ref<AttachableGear>& weapon : weaponGear) weapon->OnHit.Add(this, &HostileNPC::ProcessHit);
  if (bodyRenderer) bodyRenderer->becameInvisible.Add(this, &HostileNPC::OnBecameInvisible);

  emotionView = GetNode()->GetInChildren<EmotionView>();
  PlayEmotion(EmotionType::Idle, true);

  activeRagdoll = GetNode()->GetInChildren<ActiveRagdoll>();
  rootRigidbody = ragdollRootTransform->Get<Rigidbody>();
  const Ref balance = GetNode()->GetInChildren<RagdollBalance>();
  balance->onRegainBalance.Add(this, &HostileNPC::OnRegainBalance);

  signalBus->Subscribe(this, &HostileNPC::ProcessPlayerReviveSignal);
  signalBus->Subscribe(this, &HostileNPC::ProcessPlayerDeathSignal);
  signalBus->Subscribe(this, &HostileNPC::ProcessHookBossSignal);
}

void HostileNPC::Connect(RagdollHitbox& hitbox) {
  hitbox.SetHitBoxOwner(currentHitBoxOwner);
  hitbox.SetIgnoreHook(ignoreHook);
  hitbox.OnHit.Add(this, &HostileNPC::ProcessHit);
  hitbox.OnHook.Add(this, &HostileNPC::ProcessHook);
  hitbox.OnHitSomething.Add(this, &HostileNPC::ProcessHitSomething);
  hitbox.DeadZoneHit.Add(this, &HostileNPC::ProcessDeadZoneHit);
  hitbox.OnThrow.Add(this, &HostileNPC::ProcessOnThrow);
  hitbox.OnAddOffset.Add(this, &HostileNPC::ProcessOnAddOffset);
  hitbox.OnHitStateChanged.Add(this, &HostileNPC::OnHitStateChanged);
  hitbox.SetLive(true);
}

void HostileNPC::OnStart() {
  // An enemy initialized before its start keeps that state; Clear would send it back to waiting.
  if (!isInitialized && isAlive) Clear();
  // The freeze effect is switched off at the start, unless a freeze has already begun.
  if (!freezeTweener.IsActive()) EndFreeze();
}

void HostileNPC::Initialize() {
  if (isInitialized) return;
  isInitialized = true;
  // The countdown gets its length here but runs only after death. Until now it holds the largest
  // float, which is far above the removal threshold.
  currentDestroyAfterDeathTimer = afterDeathStaySeconds;
  SwitchSensors(Sensors::Feet);
  signalBus->Fire(NpcInitializedSignal{this});
  // Set after the signal, so whoever handles NpcInitializedSignal still finds the behaviour held
  // back.
  behaviourData.canProcessBehaviour = true;
}

// Returns the body to the waiting state: mover and animator on, feet sensing the floor, gear
// reset, and the player's body no longer let through. Initialize can then run again, because
// isInitialized is false.
void HostileNPC::Clear() {
  behaviourData.canProcessBehaviour = false;
  isAlive = true;
  isInitialized = false;
  SwitchSensors(Sensors::Feet);
  characterController->SetEnabled(true);
  LetThrough(*activeRagdoll, false);
  for (const Ref<AttachableGear>& piece : gear) {
    if (piece) piece->Reset();
  }
  ragdollAnimator->SetEnabled(true);
}

void HostileNPC::OnFrame() {
  // Both flags are needed: a waiting enemy can be alive without acting, and a dead one stays
  // initialized. The countdown below is checked in either case.
  if (isInitialized && isAlive) ProcessBehaviour();
  DestroyDeadIfNecessary();
}

void HostileNPC::ProcessBehaviour() { hostileNpcBehaviour->ProcessNpcBehaviour(*this); }

void HostileNPC::OnDestroy() {
  // The container is null until Inject has run.
  if (npcContainer) npcContainer->RemoveNpc(this);
}

// Speeds

void HostileNPC::SetupBehaviourSettings() {
  const auto* slowmo = abilityController->GetActiveAbility<SlowmoAbility>(EAbilityType::Slowmo);
  // The ability's percent is used as a share, and no active slow motion means 1. A share of 0.5
  // turns the default speeds of 2 forward and 3 back into 1 and 1.5.
  DowngradeDefaultSpeed(slowmo ? slowmo->Percent() : 1);
}

void HostileNPC::DowngradeDefaultSpeed(float downgradePercent) {
  SetSpeeds(downgradePercent);
  // Copied after SetSpeeds, so the base animation speed already includes the slow-motion share.
  behaviourData.baseAnimationSpeed = behaviourData.animationSpeedWhenAttackPoint;
}

void HostileNPC::ResetBehaviourData() {
  behaviourData.speedAnimationPercent = 1;
  SetSpeeds(1);
}

// Works from the configured speeds and not from those in force, so repeated calls do not compound:
// 0.5 followed by 1 gives the full speed again.
void HostileNPC::SetSpeeds(float share) {
  behaviourData.moveSpeed = moveSpeed * share;
  behaviourData.moveSpeedBack = moveSpeedBack * share;
  behaviourData.animationSpeedWhenAttackStart = npcBehaviourSettings->animationSpeedWhenAttackStart * share;
  behaviourData.animationSpeedWhenAttackPoint = npcBehaviourSettings->animationSpeedWhenAttackPoint * share;
}

// The body

Vec3 HostileNPC::Position() const { return characterController->GetNode()->Position(); }
Quat HostileNPC::Rotation() const { return characterController->GetNode()->Rotation(); }
void HostileNPC::SetPosition(Vec3 position) { characterController->GetNode()->SetPosition(position); }
void HostileNPC::SetRotation(Quat rotation) { characterController->GetNode()->SetRotation(rotation); }

Vec3 HostileNPC::GetRandomHitPoint() const { return Utils::RandomItem(hitboxes)->GetNode()->Position(); }

bool HostileNPC::ContainsHookedPart(const IHookedObject* part) const {
  // The null test comes first because an empty entry in the list would compare equal to a null
  // part.
  return part && std::ranges::any_of(hitboxes, [&](const RagdollHitbox* hitbox) { return hitbox == part; });
}

bool HostileNPC::IsLimp() const {
  // Landing counts as limp too, so a body that has reached the floor but not begun to rise is
  // still left to physics.
  const ActiveRagdoll::State state = activeRagdoll->GetState();
  return state == ActiveRagdoll::State::Limp || state == ActiveRagdoll::State::Landing;
}

void HostileNPC::InitPath(PathView* path) { currentPath = path; }

void HostileNPC::ResetPath() {
  currentPath = nullptr;
  CurrentPathIndex = -1;
}

void HostileNPC::PlayEmotion(Vec2 emotion, bool alive) {
  if (emotionView) emotionView->PlayEmotion(emotion, alive);
}

void HostileNPC::Wince(Vec2 nextEmotion) {
  if (emotionView) emotionView->PlayGetDamageEmotion(nextEmotion);
}

// At most one group listens at a time: the feet while it stands, the other parts while it is down,
// and neither while it hangs on the hook.
void HostileNPC::SwitchSensors(Sensors sensors) {
  for (const Ref<FootFloorHit>& foot : footFloorHits) foot->Active = sensors == Sensors::Feet;
  for (const Ref<FloorHit>& part : floorHits) part->Active = sensors == Sensors::Body;
}

void HostileNPC::SetHitboxCanHook(bool canHook) {
  for (const Ref<RagdollHitbox>& hitbox : hitboxes) hitbox->SetCanHook(canHook);
}

// Hits

void HostileNPC::ProcessHit(const RagdollHitInfo& info) {
  // Weapon hits skip the pause, all others wait for it. After a hit at 3.0 s a prop is ignored
  // until 3.2 s, while a weapon hit at 3.1 s counts and moves the end to 3.3 s.
  if (!isAlive || (info.hitType != EHitType::Weapon && Time::Now() < timeLastHit)) return;
  timeLastHit = Time::Now() + kHitPause;
  Wince(behaviourData.isHooked ? EmotionType::Hooked : EmotionType::Idle);
  TryStopAttackAnimation();
  PlaySound("EnemyHit", kHitSoundCooldown);
  ApplyDamage(info);
  if (health > 0) return;
  Kill(info.position, info.hitType, true);
  // The dead face comes after Kill, so it replaces the wince played above.
  ShowDead(info.partType == RagdollPartType::Head);
  DrawHole(info);
}

// Rockets and props empty the health at once. With immortalToObstacles a prop knocks the enemy
// over instead, yet its damage is still subtracted below. Another enemy's body costs half of
// maxHealth whatever damage it reports: from 100 the first such hit leaves 50 and the second
// leaves 0.
void HostileNPC::ApplyDamage(const RagdollHitInfo& info) {
  const bool isProp = info.hitType == EHitType::Environment;
  if (isProp && immortalToObstacles) {
    ProcessOnHit(info.direction);
  } else if (isProp || info.hitType == EHitType::Rocket) {
    health = 0;
  }
  health -= info.hitType == EHitType::OtherNpc ? maxHealth / 2 : info.damage;
}

void HostileNPC::DrawHole(const RagdollHitInfo& info) {
  if (!drawer || info.hitType != EHitType::Weapon) return;
  drawer->DrawHole({info.position, info.direction, kHoleRadius}, info.ragdollTransform);
}

void HostileNPC::OnHitStateChanged(RagdollPartType part, bool active) {
  hostileNpcBehaviour->OnHitStateChanged(*this, part, active);
}

void HostileNPC::TryStopAttackAnimation() {
  // Dropping the earlier timer makes the wait start over. With 1.5 s, interruptions at 0 s and 1 s
  // clear ignoreAttack at 2.5 s; the first timer would have cleared it at 1.5 s.
  ignoreAttackSequence.Kill();
  ignoreAttackSequence = tween::After(this, ignoreAttackDuration, [this] { behaviourData.ignoreAttack = false; });
  hostileNpcBehaviour->TryStopAttackAnimation(*this);
}

void HostileNPC::ProcessPlayerDeathSignal(const PlayerDeathSignal&) {
  behaviourData.canProcessBehaviour = false;
  TryStopAttackAnimation();
}

void HostileNPC::ProcessPlayerReviveSignal(const RevivePlayerSignal&) {
  TryStopAttackAnimation();
  // An enemy still waiting gets this flag as well, but OnFrame does not run its behaviour before
  // Initialize.
  behaviourData.canProcessBehaviour = true;
}

// Abilities

void HostileNPC::TryFreezeAbility(float animationSpeedPercent, float time) {
  // A new freeze replaces the running one, so the older timer cannot end it early.
  freezeTweener.Kill();
  if (!isAlive) return;
  // The effect's node is active only during a freeze, so freezing again prolongs the effect
  // without restarting it.
  if (freezeParticleSystem && !freezeParticleSystem->GetNode()->IsActiveSelf()) {
    freezeParticleSystem->GetNode()->SetActive(true);
    freezeParticleSystem->Play();
  }
  behaviourData.speedAnimationPercent = animationSpeedPercent;
  // Unscaled, so slow motion does not stretch the freeze.
  freezeTweener = tween::After(this, time, [this] {
                    behaviourData.speedAnimationPercent = 1;
                    EndFreeze();
                  }).Unscaled();
}

void HostileNPC::EndFreeze() {
  if (freezeParticleSystem) freezeParticleSystem->GetNode()->SetActive(false);
}

void HostileNPC::LightningDamage(float damage) {
  if (electroParticleSystem) electroParticleSystem->Play();
  TakeAbilityDamage(damage, EHitType::Lightning);
}

void HostileNPC::FireDamage(float mainDamage, float repeatDamage, float timeActiveDamage, float damageFrequency) {
  if (fireDamageParticleSystem) fireDamageParticleSystem->Play();
  // Only a survivor goes on burning. For one that dies, Kill has already stopped the flames
  // through StopEffects.
  if (TakeAbilityDamage(mainDamage, EHitType::Fire)) {
    hostileNpcBehaviour->GetFireDamage(*this, repeatDamage, timeActiveDamage, damageFrequency);
  } else if (fireDamageParticleSystem && !fireDamageCoroutine.IsRunning()) {
    // A boss lives on, and nothing else would put it out.
    fireDamageParticleSystem->Stop();
  }
}

void HostileNPC::RepeatAfterBurning(float damage) { TakeAbilityDamage(damage, EHitType::Fire); }

// Goes straight to health: the pause after a hit neither holds an ability back nor is started by
// one, and immortalToObstacles plays no part.
bool HostileNPC::TakeAbilityDamage(float damage, EHitType hitType) {
  health -= damage;
  if (health > 0) return true;
  DeadFromAbility(hitType);
  return false;
}

void HostileNPC::DeadFromAbility(EHitType hitType) {
  // An ability has no point of impact, so the node's own position stands in for it.
  Kill(GetNode()->Position(), hitType, true);
  ShowDead(false);
}

// The hook

void HostileNPC::SetHooked(bool isHooked) {
  // The mover is off while the hook carries the body, so the two do not both steer it.
  characterController->SetEnabled(!isHooked);
  behaviourData.isHooked = isHooked;
}

void HostileNPC::ProcessHook(bool isHook, Node* hookTransform) {
  SetHooked(isHook);
  ragdollAnimator->SetBool(NpcAnimator::Grab, isHook);
  if (isHook) {
    Grab(hookTransform);
  } else {
    LetGo();
  }
}

void HostileNPC::Grab(Node* hookTransform) {
  TryStopAttackAnimation();
  // The weapons are dropped for good: LetGo neither gives them back nor sets isAllowedToShoot
  // again.
  DisconnectWeaponGears();
  behaviourData.isAllowedToShoot = false;
  characterController->GetNode()->SetParent(hookTransform);
  PlayEmotion(EmotionType::Hooked, true);
  SwitchSensors(Sensors::None);
  HapticQueue::EnqueueHaptic(ImpactValue::ImpactMedium);
}

void HostileNPC::LetGo() {
  Wince(EmotionType::Idle);
  SwitchSensors(Sensors::Feet);
  characterController->GetNode()->SetParent(parentTransform);
}

void HostileNPC::ProcessOnAddOffset(Vec3 offset) {
  SetPosition(Position() + offset);
  // Read after the move, so it holds the place relative to the hook with the offset included.
  hookedLocalPosition = characterController->GetNode()->LocalPosition();
}

void HostileNPC::DisconnectWeaponGears() {
  // The member is emptied before the loop starts, so the call from Collapse finds nothing left to
  // drop if the hook has already disarmed the enemy. Removing the handler keeps hits on a dropped
  // weapon from hurting its former owner.
  for (const Ref<AttachableGear>& weapon : std::exchange(weaponGear, {})) {
    if (!weapon) continue;
    weapon->OnHit.Remove(this, &HostileNPC::ProcessHit);
    weapon->Activate(ragdollRootTransform->Position());
  }
}

// Falling and getting up

void HostileNPC::ProcessOnThrow(Vec3 endPoint) {
  // FallOver stores the direction in throwDirection, which the impulse below reads, so it has to
  // come first.
  FallOver(Normalized(endPoint - Position()));
  // It cannot be hooked again until OnRegainBalance allows it.
  SetHitboxCanHook(false);
  rootRigidbody->AddForce(throwDirection * throwForceForward + cameraController->Up() * throwForceUpward,
                          ForceMode::Impulse);
}

void HostileNPC::ProcessOnHit(Vec3 direction) {
  FallOver(direction);
  // The prop's direction is only recorded; the push itself follows the camera.
  KickAwayFromCamera();
}

void HostileNPC::FallOver(Vec3 direction) {
  activeRagdoll->SetAlive(false);
  // isRagdollOn stays set until OnRegainBalance, so an enemy that is just rising does not yet
  // count as standing.
  behaviourData.isRagdollOn = behaviourData.isThrow = true;
  timeStartThrow = Time::Now();
  throwDirection = direction;
  SwitchSensors(Sensors::Body);
}

void HostileNPC::KickAwayFromCamera() {
  const Vec3 kick = cameraController->Forward() * forceAfterKillForward + cameraController->Up() * forceAfterKillUpward;
  rootRigidbody->AddForce(kick, ForceMode::Impulse);
}

void HostileNPC::GetUp() {
  if (!isAlive) return;
  SwitchSensors(Sensors::Feet);
  activeRagdoll->SetAlive(true);
}

void HostileNPC::OnRegainBalance() {
  behaviourData.isRagdollOn = false;
  ragdollAnimator->SetTrigger(NpcAnimator::Idle);
  SetHitboxCanHook(true);
}

void HostileNPC::ProcessHitSomething(const Collision& collision, RagdollHitbox& hitbox) {
  if (!isAlive) return;
  // Null when the thing struck belongs to no enemy; it can also be this enemy itself, when two of
  // its own limbs touch.
  const HostileNPC* other = collision.other->GetNode()->GetInParents<HostileNPC>();
  ProcessExplosion(collision, other);

  const bool isStanding = !behaviourData.isRagdollOn && !behaviourData.isHooked;
  // Only a standing, unhooked enemy is bowled over, and only by an ordinary one in flight. Its own
  // limbs never pass, since standing requires isRagdollOn to be off and flying requires it to be
  // on.
  if (!isStanding || !other || other->currentHitBoxOwner != EHitBoxOwner::NPC || !other->IsFlying()) return;
  TryStopAttackAnimation();
  Vec3 away = hitbox.GetRigidbody()->WorldCenterOfMass() - collision.contacts.front().point;
  // A blow from above must not drive it into the floor.
  away.y = std::max(away.y, 0.0f);
  // The base throw uses just the direction to this point. An away of (0.3, -0.4, 0) is flattened
  // to (0.3, 0, 0), so the body is thrown along (1, 0, 0).
  if (needThrowAfterHitOtherNpc) ProcessOnThrow(Position() + 2.0f * Normalized(away));
}

// A body that has come to lie on the floor must not launch whoever walks into it.
bool HostileNPC::IsFlying() const { return behaviourData.isRagdollOn && Time::Now() <= timeStartThrow + throwDuration; }

void HostileNPC::ProcessExplosion(const Collision& collision, const HostileNPC* other) {
  if (other == this || !behaviourData.isRagdollOn) return;
  // The grace covers scenery only; striking another enemy counts from the first moment.
  if (!other && Time::Now() - timeStartThrow < kThrowGrace) return;
  signalBus->TryFire(NpcExplosionSignal{this, collision.contacts.front().point});
}

// Death

void HostileNPC::KillByDeadZone() {
  if (!isAlive) return;
  health = 0;
  Kill(Position(), EHitType::DeadZone, true);
  ShowDead(false);
}

// The order matters: the body collapses first, so that listeners told of the death already see
// IsTriggered() return true, and the final kick acts on a limp ragdoll.
void HostileNPC::Kill(Vec3 hitPosition, EHitType hitType, bool shouldTriggerOnDeath) {
  PlaySound("EnemyDie", 0);
  StopEffects();
  ResetBehaviourData();
  // A repeated kill ends here, so the collapse, the trigger and the signals happen once per life.
  if (!isAlive) return;
  Collapse();
  if (shouldTriggerOnDeath) SendTriggerableEvent();
  signalBus->TryFire(NpcEliminatedSignal{this});
  signalBus->TryFire(DeathNpcSignal{hitType, Position(), hitPosition});
  ActionAfterKill();
}

void HostileNPC::StopEffects() {
  // The behaviour is called directly further down, because this class's own TryStopAttackAnimation
  // would start a new timer on a dying enemy.
  ignoreAttackSequence.Kill();
  freezeTweener.Kill();
  EndFreeze();
  if (fireDamageParticleSystem) fireDamageParticleSystem->Stop();
  // An ability kills without interrupting, and the wind-up would go on to land its blow.
  hostileNpcBehaviour->TryStopAttackAnimation(*this);
}

void HostileNPC::Collapse() {
  activeRagdoll->SetAlive(false);
  LetThrough(*activeRagdoll, true);
  SwitchSensors(Sensors::Body);
  // Cleared before the behaviour and the gear are told, so anything they call back finds the enemy
  // dead.
  isAlive = false;
  hostileNpcBehaviour->NpcDie(*this);
  for (const Ref<RagdollHitbox>& hitbox : hitboxes) hitbox->SetLive(false);
  characterController->SetEnabled(false);
  for (const Ref<AttachableGear>& piece : gear) {
    if (piece) piece->Activate(ragdollRootTransform->Position());
  }
  DisconnectWeaponGears();
}

void HostileNPC::ShowDead(bool hitOnHead) {
  if (drawer) drawer->SetDeadState();
  if (emotionView) emotionView->PlayDeadEmotion(hitOnHead);
}

void HostileNPC::OnBecameInvisible() {
  if (!isAlive) GetNode()->SetActive(false);
}

// Counts down to kRemovalDelay, and DestroyBody adds that delay again. With the default 5 s the
// count takes 4 s from 5 to 1, then destruction follows 1 s later, 5 s in all. Once at the
// threshold, the first check keeps DestroyBody from running again.
void HostileNPC::DestroyDeadIfNecessary() {
  if (isAlive || currentDestroyAfterDeathTimer <= kRemovalDelay) return;
  currentDestroyAfterDeathTimer -= Time::Delta();
  if (currentDestroyAfterDeathTimer <= kRemovalDelay) DestroyBody();
}

void HostileNPC::DestroyBody() {
  for (const Ref<AttachableGear>& piece : gear) {
    // Pieces knocked off are destroyed one by one with the same delay, so they vanish together
    // with the body.
    if (piece) piece->GetNode()->Destroy(kRemovalDelay);
  }
  GetNode()->Destroy(kRemovalDelay);
}

}  // namespace gameplay
