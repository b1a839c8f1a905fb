#pragma once

#include "gameplay/level/base_level_controller.h"
#include "gameplay/level/game_data_model.h"

namespace gameplay {
class AbilityController;
class IPlayerHealth;
}  // namespace gameplay

namespace event {

class EventLevelView;
class StepController;

/// The running event level. Abilities last from its start to its end.
class EventLevelController final : public gameplay::BaseLevelController, public gameplay::IEventLevel {
 public:
  /// The event level that is loaded, or null.
  static EventLevelController* Current(const gameplay::GameDataModel& model) {
    return model.EventCurrentLevel.As<EventLevelController>();
  }

  void Inject(engine::Container& container) override;
  void Dispose() override;

  void StartLevel() override;
  void Revive() override;

  int StepCount() const override;
  int CurrentStep() const override;
  event::StepController& StepController() const;
  gameplay::IPlayerHealth* PlayerHpController() const { return playerHpController; }

 private:
  engine::Ref<EventLevelView> eventLevelView;
  engine::Ref<gameplay::IPlayerHealth> playerHpController;
  engine::Ref<gameplay::AbilityController> abilityController;
};

}  // namespace event
