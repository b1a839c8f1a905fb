/*
 * Runs one particle effect from `Play` to `Deactivate`, with `IsActive` telling whether it is in
 * use. A looping effect, or one without `autoDeactivate`, gets no timed end from `Play`.
 */
#include "gameplay/effects/effect_view.h"

#include "engine/particles/particle_system.h"

namespace gameplay {

using namespace engine;

void EffectView::Describe(Fields& fields) {
  fields("pS", pS);
  fields("isLoop", isLoop);
  fields("destroyDelay", destroyDelay);
  fields("autoDeactivate", autoDeactivate);
}

void EffectView::Play() {
  IsActive = true;
  pS->Clear();
  pS->Play();
  if (!isLoop && autoDeactivate) DeactivateWithDelay(destroyDelay);
}

void EffectView::Stop() {
  pS->Stop();
  pS->Clear();
}

void EffectView::Deactivate() {
  // The list is emptied first because one of these waits may be the routine that is making this
  // call. Stopping the others keeps an old delay from ending a later `Play`.
  for (Routine& wait : std::exchange(waits, {})) wait.Stop();
  Stop();
  IsActive = false;
}

void EffectView::DeactivateWithDelay(float seconds) { waits.push_back(Start(DeactivateAfter(seconds))); }

Task EffectView::DeactivateAfter(float seconds) {
  co_await Seconds(seconds);
  Deactivate();
}

void EffectView::SetColor(Color color) { pS->SetStartColor(color); }

}  // namespace gameplay
