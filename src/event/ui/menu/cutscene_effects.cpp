/*
 * Turns named clip events into starts and stops of particle systems, taking the event's value, cut
 * to an int, as the index.
 */
#include "event/ui/menu/cutscene_effects.h"

#include "engine/animation/animation_clip.h"
#include "engine/assets/fields.h"
#include "engine/particles/particle_system.h"

namespace event {

void CutsceneEffects::Describe(engine::Fields& fields) { fields("effects", effects); }

void CutsceneEffects::OnClipEvent(const engine::ClipEvent& event) {
  if (event.name == "PlayEffect") PlayEffect(static_cast<int>(event.value));
  if (event.name == "StopEffect") StopEffect(static_cast<int>(event.value));
}

void CutsceneEffects::PlayEffect(int index) {
  // Removes particles left from an earlier run before the restart; an index outside the list
  // throws here.
  effects.at(index)->Clear();
  effects.at(index)->Play();
}

void CutsceneEffects::StopEffect(int index) { effects.at(index)->Stop(); }

}  // namespace event
