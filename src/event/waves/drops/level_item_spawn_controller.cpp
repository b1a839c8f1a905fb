/*
 * Turns enemy deaths into item drops and moves eliminated bodies to another layer. Initialize
 * subscribes to two separate signals, so the drop and the change of layer do not depend on each
 * other. A drop passes a random roll against the configured chance plus an ability bonus, then
 * gets a position that keeps it away from the player.
 */
#include "event/waves/drops/level_item_spawn_controller.h"

#include "engine/core/random.h"
#include "event/scheduling/event_config.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/abilities/upgrade_abilities.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/player/base_player_controller.h"
#include "gameplay/util/scene_object_extensions.h"
#include "gameplay/util/utils.h"

namespace event {

void LevelItemSpawnController::Inject(engine::Container& container) {
  eventConfig = container.Resolve<EventConfig>();
  signalBus = container.Resolve<engine::SignalBus>();
  itemFactory = container.Resolve<FactoryItem::Factory>();
  playerController = container.Resolve<gameplay::IBasePlayerController>();
  abilityController = container.Resolve<gameplay::AbilityController>();
}

void LevelItemSpawnController::Initialize() {
  signalBus->Subscribe(this, &LevelItemSpawnController::OnDeathNpc);
  signalBus->Subscribe(this, &LevelItemSpawnController::OnNpcEliminated);
}

void LevelItemSpawnController::OnDeathNpc(const gameplay::DeathNpcSignal& signal) {
  // The empty list is ruled out before a random item is picked from it. A chance of 0.25 lets a
  // roll of 0.2 drop an item and stops a roll of 0.3.
  if (eventConfig->itemsToSpawn.empty() || engine::Random().Value() > DropChance()) return;
  itemFactory->Create(*gameplay::Utils::RandomItem(eventConfig->itemsToSpawn), DropPosition(signal.Point));
}

void LevelItemSpawnController::OnNpcEliminated(const gameplay::NpcEliminatedSignal& signal) {
  // The layer is looked up by this exact spelling, so the string has to match the layer's name in
  // the project.
  gameplay::SceneObjectExtensions::SetLayerRecursively(signal.NPC->GetNode(), engine::LayerByName("IngnoreWeapon"));
}

float LevelItemSpawnController::DropChance() const {
  const auto* bonus = abilityController->GetActiveAbility<gameplay::SpawnIncreaseChanceAbility>(
      gameplay::EAbilityType::IncreasedPercentGetBarrel);
  // The configured chance is in percent and the bonus is added as a fraction: 20 with a bonus of
  // 0.1 gives 0.3. The sum is not capped.
  return static_cast<float>(eventConfig->itemSpawnChance) / 100 + (bonus ? bonus->IncreaseChancePercent() : 0);
}

engine::Vec3 LevelItemSpawnController::DropPosition(engine::Vec3 body) const {
  // An item is never dropped at the player's feet, but that many metres out in the same direction.
  constexpr float kTooNearSqrDistance = 8;
  constexpr float kFarDistance = 8;
  constexpr float kHeight = 0.5f;
  const engine::Vec3 player = playerController->Position();
  // The limit is a squared distance, about 2.83 metres. With the player at the origin, a body at x
  // = 2 gives 4 and its item lands at x = 8, while a body at x = 3 gives 9 and the item stays at
  // 3.
  const bool tooNear = engine::LengthSquared(body - player) < kTooNearSqrDistance;
  const engine::Vec3 place = tooNear ? player + engine::Normalized(body - player) * kFarDistance : body;
  // The height comes from the player and not from the body, so an enemy killed above or below
  // still drops its item at the player's level.
  return {place.x, player.y + kHeight, place.z};
}

}  // namespace event
