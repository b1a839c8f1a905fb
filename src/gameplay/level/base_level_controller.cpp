/*
 * Forwards the stages of a level to the player, the weapons and the view, all resolved from the
 * container. Stopping and dying share one path, which cuts weapon input and stops the view;
 * reviving turns both on again after signalling the player.
 */
#include "gameplay/level/base_level_controller.h"

#include "engine/inject/container.h"
#include "gameplay/level/base_level_view.h"
#include "gameplay/player/base_player_controller.h"
#include "gameplay/util/custom_game_config.h"
#include "gameplay/util/global_date.h"
#include "gameplay/weapons/weapons_controller.h"

namespace gameplay {

void BaseLevelController::Inject(engine::Container& container) {
  playerController = container.Resolve<IBasePlayerController>();
  signalBus = container.Resolve<engine::SignalBus>();
  customGameConfig = container.Resolve<CustomGameConfig>();
  weaponsController = container.Resolve<WeaponsController>();
  baseLevelView = container.Resolve<BaseLevelView>();
}

void BaseLevelController::Initialize() {
  // With this defeat type, progress is cleared whenever the controller initializes, before it
  // starts listening for deaths.
  if (customGameConfig->defeatType == CustomGameConfig::kDefeatResetsRooms) ResetProgress();
  signalBus->Subscribe<PlayerDeathSignal>(this, &BaseLevelController::PlayerDead);
}

// The flag is global and outlives this controller, so a pause left on would carry over into
// whatever comes next.
void BaseLevelController::Dispose() { GlobalDate::Get().gamePause = false; }

void BaseLevelController::StartLevel() {
  GlobalDate::Get().gamePause = false;
  playerController->StartGameLevel();
  weaponsController->StartLevel();
  baseLevelView->StartLevel();
}

void BaseLevelController::StopLevel() { Halt(); }

void BaseLevelController::PlayerDead() { Halt(); }

// Leaves the player and `gamePause` alone; a caller that also wants the game paused sets that
// itself.
void BaseLevelController::Halt() {
  weaponsController->DisableInput();
  baseLevelView->StopLevel();
}

// Does not lift `gamePause` either, unlike `StartLevel`.
void BaseLevelController::Revive() {
  signalBus->TryFire<RevivePlayerSignal>();
  weaponsController->EnableInput();
  baseLevelView->Revive();
}

void BaseLevelController::ResetProgress() { baseLevelView->ResetProgress(); }

engine::Vec3 BaseLevelController::PlayerPoint() const { return playerController->Position(); }

}  // namespace gameplay
