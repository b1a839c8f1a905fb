#include "flow/startup/game_controller.h"

#include "engine/audio/audio_mixer.h"
#include "engine/inject/container.h"
#include "framework/storage/user.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/effects/haptic_queue.h"

namespace flow {

void GameController::Inject(engine::Container& container) {
  user = container.Resolve<framework::User>();
  container.Resolve<framework::UIManager>()->DefaultContainer = &container;
}

void GameController::Initialize() {
  user->Load();
  gameplay::VibrationsWrapper::SetHapticActive(user->Data().VibrationEnabled);
  // The menu starts its music some frames before the settings panel would mute it.
  engine::Global<engine::AudioMixer>().listenerVolume = user->Data().SoundEnabled ? 1 : 0;
}

}  // namespace flow
