/*
 * Runs the pool of enemy bullets and decides how each flight ends. Shoot takes a bullet from the
 * pool, puts it into the enemy's hand and schedules Launch, which detaches it and sends it off as
 * a tween. From there the bullet's events lead to a harmless break under the drill, damage to the
 * player, a return flight after a throw, or an explosion. All these ends go through Retire, which
 * makes the bullet idle and so available again. The slow motion factor is shared by all flights,
 * there and back.
 */
#include "gameplay/enemies/shooting/shoot_controller.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/abilities/upgrade_abilities.h"
#include "gameplay/effects/haptic_queue.h"
#include "gameplay/effects/vfx_controller.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/enemies/shooting/bullet.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/util/global_date.h"
#include "gameplay/util/tutorial.h"

namespace gameplay {

using namespace engine;

namespace {
constexpr float kTurnSeconds = 0.2f;
}

void ShootController::Describe(Fields& fields) { fields("playerHitParticle", playerHitParticle); }

void ShootController::Inject(Container& container) {
  cameraController = container.Resolve<CameraController>();
  abilityController = container.Resolve<AbilityController>();
  signalBus = container.Resolve<SignalBus>();
  vfxController = container.Resolve<VfxController>();
  uiManager = container.TryResolve<framework::UIManager>();
}

void ShootController::OnWake() {
  signalBus->Subscribe(this, &ShootController::OnPlayerDeath);
  signalBus->Subscribe(this, &ShootController::OnEventStepStarted);
}

void ShootController::OnPlayerDeath(const PlayerDeathSignal&) {
  for (const Ref<Bullet>& bullet : bullets) {
    if (bullet) Retire(*bullet);
  }
}

void ShootController::OnEventStepStarted(const EventStepStartedSignal&) {
  if (const auto* slowmo = abilityController->GetActiveAbility<SlowmoAbility>(EAbilityType::Slowmo)) {
    // The factor is read when a flight starts, so bullets already under way keep their speed.
    speedPercent = slowmo->Percent();
  }
}

// The pool

Bullet& ShootController::GetBullet(const std::string& bulletName, Node& spawnPoint) {
  // A bullet goes with an enemy that still has it in its hand.
  std::erase_if(bullets, [](const Ref<Bullet>& bullet) { return !bullet; });
  // A bullet is reused only if it is idle and comes from the same template; otherwise the pool
  // grows by one.
  const auto idle = std::ranges::find_if(
      bullets, [&](const Ref<Bullet>& bullet) { return !bullet->Active() && bullet->bulletName == bulletName; });
  Bullet& bullet = idle != bullets.end() ? **idle : AddBullet(bulletName);
  bullet.GetNode()->SetParent(&spawnPoint);
  bullet.GetNode()->SetPose(spawnPoint.Position(), spawnPoint.Rotation());
  // Activation comes last, so the bullet appears already in its place at the spawn point.
  bullet.Activate();
  return bullet;
}

Bullet& ShootController::AddBullet(const std::string& bulletName) {
  const Ref bullet = Instantiate(*Assets::Require<Template>("Game/Bullets/" + bulletName), GetNode())->Get<Bullet>();
  // The handlers are added once, when the bullet is created, and stay through all its later uses;
  // adding them in GetBullet would stack them up.
  bullet->PlayerHit.Add(this, [this](Bullet& broken, Vec3) { OnPlayerHitBullet(broken); });
  bullet->HitPlayer.Add(this, &ShootController::OnHitPlayer);
  bullet->HitSomething.Add(this, &ShootController::OnHitSomething);
  bullet->ThrowBullet.Add(this, &ShootController::OnThrowBullet);
  return *bullets.emplace_back(bullet);
}

void ShootController::Retire(Bullet& bullet) {
  bullet.Deactivate();
  // If the tutorial's waiting bullet goes, the tutorial is told, whichever way it was lost.
  if (hangingBullet != &bullet) return;
  hangingBullet = nullptr;
  Tutorial::OnBulletLost(uiManager);
}

// Firing

void ShootController::Shoot(HostileNPC& owner, Node& spawnPoint, Vec3 playerPoint, const std::string& bulletName,
                            float delayBefore) {
  Bullet& bullet = GetBullet(bulletName, spawnPoint);
  // The flight is a tween of the node, so physics must not move the body as well.
  bullet.GetRigidbody()->SetKinematic(true);
  // StopShoot finds by this which waiting bullets belong to an enemy.
  bullet.owner = &owner;
  // As a tween of the bullet's node, the launch is off when the bullet is retired or caught first.
  const auto launch = [this, &bullet, playerPoint] { Launch(bullet, playerPoint); };
  tween::After(this, delayBefore, launch).Targeting(bullet.GetNode());
}

void ShootController::StopShoot(const HostileNPC& owner) {
  for (const Ref<Bullet>& bullet : bullets) {
    // Only bullets still waiting in the hand are withdrawn; one in flight outlives its owner's
    // attack.
    if (bullet && bullet->Active() && !bullet->IsShot() && bullet->owner == &owner) Retire(*bullet);
  }
}

void ShootController::Launch(Bullet& bullet, Vec3 playerPoint) {
  bullet.Shot();
  // Off the enemy's hand, the bullet no longer moves along with it.
  bullet.GetNode()->SetParent(GetNode());
  bullet.SetIgnoreCollision(false, 0);
  if (Tutorial::TryAdvance(uiManager, {Tutorial::kBossShot})) {
    // In this tutorial step the bullet gets no flight: it hangs where it was released, with the
    // game paused, until something else happens to it.
    hangingBullet = &bullet;
    GlobalDate::Get().gamePause = true;
    return;
  }
  Node* node = bullet.GetNode();
  tween::Rotate(this, node, LookRotation(playerPoint - node->Position()), kTurnSeconds);
  // Reaching the goal without touching anything retires the bullet quietly, with no explosion.
  Fly(bullet, playerPoint, bullet.speed).OnComplete([this, &bullet] { Retire(bullet); });
}

// The tween is given a speed, not a duration: 30 metres at a speed of 15 and a factor of 0.5 make
// 7.5 metres a second and take 4 seconds.
Tween ShootController::Fly(Bullet& bullet, Vec3 goal, float speed) {
  return tween::Move(this, bullet.GetNode(), goal, speed * speedPercent).AtSpeed().Eased(Ease::Linear);
}

// What becomes of a bullet

void ShootController::OnPlayerHitBullet(Bullet& bullet) {
  ShowExplosionParticle(bullet.GetNode()->Position());
  Retire(bullet);
}

void ShootController::OnHitPlayer(Bullet& bullet) {
  Retire(bullet);
  // The position can still be read, as retiring only switches the node off.
  ShowExplosionParticle(bullet.GetNode()->Position());
  signalBus->Fire(PlayerGetDamageSignal{bullet.damage, DeathType::NPC});
}

void ShootController::OnThrowBullet(Bullet& bullet, Vec3 endPoint) {
  bullet.GetNode()->LookAt(endPoint);
  // A thrown bullet explodes at its goal even if it has struck nothing on the way.
  Fly(bullet, endPoint, bullet.speedMoveBack).OnComplete([this, &bullet] { OnHitSomething(bullet); });
}

void ShootController::OnHitSomething(Bullet& bullet) {
  // One bullet may report several contacts, or be caught in another's blast; only the first report
  // counts. As it is retired before the blast, two bullets within each other's reach do not set
  // each other off without end.
  if (!bullet.Active()) return;
  const Vec3 center = bullet.GetNode()->Position();
  Retire(bullet);
  cameraController->Shake();
  ShowExplosionParticle(center);
  for (const Ref<Collider>& collider : Physics::OverlapSphere(center, bullet.radius)) {
    // A blast may destroy things that are further down the list, hence the check on each.
    if (collider) Blast(bullet, center, *collider);
  }
}

void ShootController::Blast(Bullet& bullet, Vec3 center, const Collider& collider) {
  const Node& node = *collider.GetNode();
  IHit* struck = node.Get<IHit>();
  if (!struck) return;
  // Another bullet in reach explodes in turn, with its own radius and power.
  if (auto* other = dynamic_cast<Bullet*>(struck)) return OnHitSomething(*other);
  ITriggerable* whole = node.GetInParents<ITriggerable>();
  // An enemy with several hitboxes in reach takes the damage once, through the first that comes
  // up. Things without such a parent are hit once for each collider.
  if (whole && !bullet.CanHit(whole)) return;
  struck->Hit(center, bullet.explosionPower, EHitType::Rocket, Normalized(node.Position() - center));
}

void ShootController::ShowExplosionParticle(Vec3 position) {
  HapticQueue::EnqueueHaptic(ImpactValue::ImpactHeavy);
  vfxController->Play(VfxType::BulletExplosion, position);
}

void ShootController::ShowPlayerHitParticle(Vec3 position) {
  // The effects serve as a fixed pool: when all of them are playing, this hit shows none.
  const auto idle = std::ranges::find_if_not(playerHitParticle, &ParticleSystem::IsPlaying);
  if (idle != playerHitParticle.end()) Debris::PlayBreakEffect(*idle, position);
}

}  // namespace gameplay
