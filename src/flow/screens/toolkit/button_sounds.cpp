/*
 * Plays the configured sound on each button click, by subscribing on waking to the event system's
 * shared click event instead of to single buttons.
 */
#include "flow/screens/toolkit/button_sounds.h"

#include "engine/assets/fields.h"
#include "engine/ui/event_system.h"
#include "framework/modules/audio/audio_manager.h"

namespace flow {

void ButtonSounds::Describe(engine::Fields& fields) { fields("soundName", soundName); }

void ButtonSounds::OnWake() {
  engine::EventSystem::ButtonClicked().Add(this, [this] { framework::AudioManager::Instance()->PlaySound(soundName); });
}

}  // namespace flow
