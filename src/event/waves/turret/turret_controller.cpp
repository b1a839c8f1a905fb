/*
 * Puts the turret into the level once its ability is bought, and decides tick by tick whether it
 * fires. Signals drive its state: a purchase spawns it, an improvement rescales cooldown and
 * radius, death stops it and a revival starts it again. Once the cooldown is over, one enemy's hit
 * point goes both to the view, which aims at it, and to the shoot controller, which sends the
 * bullet. `Inject` has to run before `Initialize`, which uses what it resolved.
 */
#include "event/waves/turret/turret_controller.h"

#include "engine/inject/container.h"
#include "event/waves/turret/turrent_spawn_point.h"
#include "event/waves/turret/turret_shoot_controller.h"
#include "event/waves/turret/turret_view.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/abilities/upgrade_abilities.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/enemies/npc_container.h"
#include "gameplay/util/utils.h"

namespace event {

using gameplay::EAbilityType;

void TurretController::Inject(engine::Container& from) {
  container = &from;
  signalBus = from.Resolve<engine::SignalBus>();
  abilityController = from.Resolve<gameplay::AbilityController>();
  npcContainer = from.Resolve<gameplay::NpcContainer>();
  spawnPoint = from.Resolve<TurrentSpawnPoint>();
  shootController = from.Resolve<TurretShootController>();
}

void TurretController::Initialize() {
  turretAbility = abilityController->GetAbility<gameplay::TurretAbility>(EAbilityType::Turret);
  improveTurretAbility = abilityController->GetAbility<gameplay::ImproveTurretAbility>(EAbilityType::ImproveTurret);
  signalBus->Subscribe<gameplay::AddTurretSignal>(this, &TurretController::Spawn);
  signalBus->Subscribe<gameplay::ImproveTurretSignal>(this, &TurretController::Improve);
  signalBus->Subscribe<gameplay::PlayerDeathSignal>(this, [this] { active = false; });
  // A revival must not start a turret that was never bought, so the ability is asked instead of
  // just setting true.
  signalBus->Subscribe<gameplay::RevivePlayerSignal>(this, [this] { active = IsBought(); });
}

bool TurretController::IsBought() const { return turretAbility && turretAbility->Activated(); }

void TurretController::Spawn() {
  if (!IsBought()) return;
  active = true;
  coolDown = turretAbility->shootCooldown;
  shootRadius = turretAbility->shootRadius;
  const engine::Placement placement(spawnPoint->Position(), spawnPoint->Rotation());
  spawnedTurret = container->Instantiate(*turretAbility->turretTemplate, placement)->Get<TurretView>();
  // Counting from the moment of spawning makes the first shot wait a full cooldown.
  lastShootTime = engine::Time::Now();
}

void TurretController::Improve() {
  if (!turretAbility || !improveTurretAbility) return;
  // Both values start from the ability's base, so a repeated signal does not add up. The percents
  // are fractions: a base of 2 seconds with 0.25 gives 2 * 0.75 = 1.5.
  coolDown = turretAbility->shootCooldown * (1 - improveTurretAbility->increaseCooldownPercent);
  shootRadius = turretAbility->shootRadius * (1 + improveTurretAbility->increaseRadiusPercent);
  if (spawnedTurret) spawnedTurret->ImproveView();
}

void TurretController::Tick() {
  if (!active || !IsBought() || !spawnedTurret) return;
  spawnedTurret->Rotate();
  spawnedTurret->Floating();
  if (engine::Time::Now() - lastShootTime >= coolDown) TryShoot();
}

void TurretController::TryShoot() {
  const auto targets = npcContainer->GetNpcInRadius(spawnedTurret->Position(), shootRadius);
  // With nobody in range the time of the last shot stays as it was, so the turret fires on the
  // first tick that finds a target.
  if (targets.empty()) return;
  lastShootTime = engine::Time::Now();
  // Drawn once and shared, because a second random draw could send the bullet somewhere other than
  // where the head looks.
  const engine::Vec3 aimPoint = gameplay::Utils::RandomItem(targets)->GetRandomHitPoint();
  spawnedTurret->Shot(aimPoint);
  shootController->Shoot(spawnedTurret->BulletSpawnPoint(), aimPoint, turretAbility->bulletSpeed);
}

}  // namespace event
