/*
 * Answers a click by firing a `PlaySoundSignal` with the configured name and the default pitch and
 * cooldown, so the button needs only the signal bus and not the audio manager.
 */
#include "framework/modules/audio/button_click_sound.h"

#include "engine/ui/button.h"
#include "framework/modules/audio/audio_manager.h"

namespace framework {

void ButtonClickSound::Inject(engine::Container& container) { _signalBus = container.Resolve<engine::SignalBus>(); }

void ButtonClickSound::OnWake() {
  auto* button = GetNode()->Get<engine::Button>();
  if (!button) return engine::LogError("ButtonClickSound on {} needs a Button", GetNode()->Path());
  button->clicked.Add(this, &ButtonClickSound::OnButtonClick);
}

void ButtonClickSound::OnButtonClick() {
  if (_signalBus) _signalBus->TryFire(PlaySoundSignal{soundName});
}

}  // namespace framework
