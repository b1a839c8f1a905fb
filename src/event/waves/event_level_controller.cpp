/*
 * Publishes the running event level in the shared game data model and ties its parts together:
 * start, revive and the step queries are passed on to the base class, the abilities, the player's
 * health and the view's step controller. Inject has to run first, because those calls use the
 * references it resolves.
 */
#include "event/waves/event_level_controller.h"

#include "event/waves/event_level_view.h"
#include "event/waves/step_controller.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/player/player_health.h"

namespace event {

void EventLevelController::Inject(engine::Container& container) {
  const auto gameDataModel = container.Resolve<gameplay::GameDataModel>();
  // Set before the base injection and the resolves below, so code that runs during them already
  // finds the event level in the model.
  gameDataModel->EventCurrentLevel = this;
  gameDataModel->IsEvent = true;
  BaseLevelController::Inject(container);
  eventLevelView = container.Resolve<EventLevelView>();
  playerHpController = container.Resolve<gameplay::IPlayerHealth>();
  abilityController = container.Resolve<gameplay::AbilityController>();
}

void EventLevelController::Dispose() {
  // At the game's end the game scene may have gone first.
  if (abilityController) abilityController->Reset();
  BaseLevelController::Dispose();
}

void EventLevelController::StartLevel() {
  abilityController->Reset();
  BaseLevelController::StartLevel();
}

void EventLevelController::Revive() {
  // Hit points come back before the base class revives the level.
  playerHpController->Revive();
  BaseLevelController::Revive();
}

int EventLevelController::StepCount() const { return StepController().StepsCount(); }

int EventLevelController::CurrentStep() const { return StepController().CompletedSteps(); }

StepController& EventLevelController::StepController() const { return eventLevelView->StepController(); }

}  // namespace event
