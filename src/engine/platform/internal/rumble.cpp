/*
 * Opens the first haptic device and listens for pulses only after it is ready to rumble, so
 * without one nothing calls `Play`.
 */
#include "engine/platform/internal/rumble.h"

#include "engine/core/global.h"
#include "engine/platform/haptics.h"

namespace engine {

Rumble::Rumble() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) motor = SDL_HapticOpen(0);
  if (motor && SDL_HapticRumbleInit(motor) == 0) Global<Haptics>().pulse.Add(this, &Rumble::Play);
}

Rumble::~Rumble() {
  if (motor) SDL_HapticClose(motor);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

}  // namespace engine
