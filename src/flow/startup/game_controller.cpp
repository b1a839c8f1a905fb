#include "flow/startup/game_controller.h"

#include "engine/inject/container.h"
#include "framework/storage/user.h"
#include "gameplay/effects/haptic_queue.h"

namespace flow {

void GameController::Inject(engine::Container& container) { user = container.Resolve<framework::User>(); }

void GameController::Initialize() {
  user->Load();
  gameplay::VibrationsWrapper::SetHapticActive(user->Data().VibrationEnabled);
}

}  // namespace flow
