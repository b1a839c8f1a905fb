#pragma once

#include <SDL.h>

#include "engine/core/object.h"

namespace engine {

/// Plays the pulses of `Haptics` on the system's first vibration motor, if it has one.
class Rumble : public Object {
 public:
  Rumble();
  ~Rumble() override;

 private:
  void Play(float strength, int milliseconds) { SDL_HapticRumblePlay(motor, strength, milliseconds); }

  SDL_Haptic* motor = nullptr;
};

}  // namespace engine
