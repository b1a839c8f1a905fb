#pragma once

#include "engine/inject/lifecycle.h"
#include "event/waves/drops/factory_item.h"
#include "gameplay/signals/game_signals.h"

namespace gameplay {
class AbilityController;
class IBasePlayerController;
}  // namespace gameplay

namespace event {

class EventConfig;

/// What a killed enemy leaves in an arena: by chance an item to throw, and a body that weapons pass through.
class LevelItemSpawnController final : public engine::Object, public engine::IInitializable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;

 private:
  void OnDeathNpc(const gameplay::DeathNpcSignal& signal);
  void OnNpcEliminated(const gameplay::NpcEliminatedSignal& signal);
  float DropChance() const;
  engine::Vec3 DropPosition(engine::Vec3 body) const;

  engine::Ref<EventConfig> eventConfig;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<FactoryItem::Factory> itemFactory;
  engine::Ref<gameplay::IBasePlayerController> playerController;
  engine::Ref<gameplay::AbilityController> abilityController;
};

}  // namespace event
