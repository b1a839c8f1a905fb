/*
 * Makes a main-mode level reachable through GameDataModel from Initialize until Dispose, and
 * answers questions about rooms from the level view. Inject must come first, as the other methods
 * use what it resolves.
 */
#include "gameplay/level/level_controller.h"

#include "engine/inject/container.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/level/level_view.h"
#include "gameplay/signals/game_signals.h"
#include "gameplay/util/tutorial.h"

namespace gameplay {

void LevelController::Inject(engine::Container& container) {
  gameDataModel = container.Resolve<GameDataModel>();
  // Dispose leaves this flag alone, so it still tells the kind of level after the level has gone.
  gameDataModel->IsEvent = false;
  BaseLevelController::Inject(container);
  levelView = container.Resolve<LevelView>();
  uiManager = container.Resolve<framework::UIManager>();
}

void LevelController::Initialize() {
  gameDataModel->CurrentLevel = this;
  BaseLevelController::Initialize();
  signalBus->Subscribe(this, &LevelController::OnActiveBossInfoSignal);
}

void LevelController::Dispose() {
  // If level B has entered itself before level A is disposed, B stays the current one.
  if (gameDataModel->CurrentLevel == this) gameDataModel->CurrentLevel = nullptr;
  BaseLevelController::Dispose();
}

int LevelController::RoomCount() const { return levelView->RoomCount(); }

int LevelController::CurrentRoom() const { return levelView->CurrentRoomIndex(); }

void LevelController::OnActiveBossInfoSignal(const ActiveBossInfoSignal& signal) {
  if (!signal.Active) Tutorial::OnBossReached(uiManager);
}

}  // namespace gameplay
