/*
 * Keeps a button's pressed state and depth, and raises its click events. It sinks at once but
 * rises gradually.
 */
#include "engine/ui/button.h"

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("image", image);
  fields("sink", sink);
  fields("pressedScale", pressedScale);
  fields("disabledTint", disabledTint);
}

Image* Button::GetImage() const { return image ? image.Get() : GetNode()->GetInChildren<Image>(Inactive::Include); }

void Button::OnPointerDown(const Pointer&) { pressed = true; }

void Button::OnPointerClick() {
  EventSystem::ButtonClicked().Raise(*this);
  clicked.Raise();
}

// A full rise takes `kRiseSeconds`. Unscaled time lets it finish even while game time is slowed or
// stopped.
void Button::OnFrame() { depth = pressed ? 1 : MoveTowards(depth, 0, Time::UnscaledDelta() / kRiseSeconds); }

}  // namespace engine
