/*
 * Turns touches into calls on controls, and reports which buttons and texts can be reached or
 * seen. `ProcessTouches` keeps a `Finger` for each touch id, and `Process` tests what lies under
 * it. `Press` gives a finger to a control, `OfferDrag` may pass it to one further up, and
 * `Release` ends the hold with the matching `OnPointerUp`.
 */
#include "engine/ui/event_system.h"

#include "engine/core/global.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/internal/hit_test.h"
#include "engine/ui/internal/ui_system.h"
#include "engine/ui/internal/ui_tree.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using internal::UiSystem;

/// How far a finger may wander, in canvas units, and still be tapping.
constexpr float kDragThreshold = 24;

/// Calls `visit` with every enabled `T` on a canvas, and the pixels at which its rectangle shows.
template <class T, class F>
void ForEachShown(F visit) {
  for (Canvas* canvas : Global<UiSystem>().CanvasesInOrder()) {
    for (T* component : canvas->GetNode()->GetAllInChildren<T>()) {
      const Node& node = *component->GetNode();
      // The search also goes into nested canvases, whose components are visited with their own
      // canvas; without this test they would come up twice.
      if (!component->IsEnabled() || node.GetInParents<Canvas>() != canvas) continue;
      if (internal::GroupState::At(&node).alpha < internal::kInvisible) continue;
      visit(*component, internal::UnmaskedPixels(*canvas, node));
    }
  }
}

}  // namespace

EventSystem* EventSystem::Current() {
  const auto& systems = Global<UiSystem>().eventSystems;
  return systems.empty() ? nullptr : systems.front().Get();
}

Event<Button&>& EventSystem::ButtonClicked() { return Global<UiSystem>().buttonClicked; }

std::vector<Node*> EventSystem::RaycastAll(Vec2 pixel) {
  std::vector<Node*> nodes;
  for (const internal::Hit& hit : internal::HitsAt(pixel)) nodes.push_back(hit.node);
  return nodes;
}

std::vector<ReachableButton> EventSystem::ReachableButtons() {
  std::vector<ReachableButton> buttons;
  ForEachShown<Button>([&](Button& button, const std::vector<Vec2>& pixels) {
    if (!button.IsInteractable()) return;
    // Finds the first pixel at which a touch would land on this very button; one that is covered
    // at all of them is left out.
    const auto pixel = std::ranges::find(pixels, &button, internal::ControlAt);
    if (pixel != pixels.end()) buttons.push_back({&button, *pixel});
  });
  return buttons;
}

std::vector<const Text*> EventSystem::VisibleTexts() {
  std::vector<const Text*> texts;
  ForEachShown<Text>([&](const Text& text, const std::vector<Vec2>& pixels) {
    if (!pixels.empty() && text.color.a >= internal::kInvisible && !text.GetText().empty()) texts.push_back(&text);
  });
  return texts;
}

void EventSystem::OnEnable() { Global<UiSystem>().eventSystems.emplace_back(this); }

void EventSystem::OnDisable() {
  std::erase_if(Global<UiSystem>().eventSystems,
                [this](const EventSystem* system) { return !system || system == this; });
  // Controls still held get their `OnPointerUp`, as no later touch will reach them through this
  // system.
  for (auto& [id, finger] : fingers) Release(finger);
}

bool EventSystem::IsPointerOverUi(int fingerId) const {
  const auto finger = fingers.find(fingerId);
  return finger != fingers.end() && finger->second.overUi;
}

void EventSystem::ProcessTouches() {
  // Lifted fingers stay until the next round, so `IsPointerOverUi` still answers for them in the
  // frame of the lift.
  std::erase_if(fingers, [](const auto& entry) { return entry.second.lifted; });
  for (const Touch& touch : Global<Input>().Touches()) Process(touch, fingers[touch.fingerId]);
}

void EventSystem::Process(const Touch& touch, Finger& finger) {
  const std::vector<internal::Hit> hits = internal::HitsAt(touch.position);
  // Only the topmost hit counts: if no control is found for it, those beneath are not tried.
  Control* const under = hits.empty() ? nullptr : internal::ControlOver(hits.front().node);
  finger.overUi = !hits.empty();
  finger.lifted = touch.IsOver();
  if (touch.phase == TouchPhase::Began) {
    finger.start = touch.position;
    finger.canvas = hits.empty() ? nullptr : hits.front().canvas;
    return Press(finger, under, touch.position);
  }
  // Comes before `control` is read, since the drag may hand the finger to another control, which
  // is then held in this same frame.
  if (touch.phase == TouchPhase::Moved) OfferDrag(finger, touch.position);

  Control* const control = finger.control;
  if (!control) return;
  // Must be worked out before `Release`, which clears `pressing`. A control that stops being
  // interactable while held gets no more holds and no click, but still its `OnPointerUp`.
  const bool listens = finger.pressing && control->IsInteractable();
  if (touch.IsOver()) {
    Release(finger);
    // A touch that is over without having `Ended` releases the control but does not click it.
    if (listens && touch.phase == TouchPhase::Ended && under == control) control->OnPointerClick();
  } else if (const std::optional<Vec2> position = finger.Locate(touch.position); position && listens) {
    control->OnPointerHeld({*position, under == control});
  }
}

void EventSystem::Press(Finger& finger, Control* control, Vec2 pixel) {
  // The old control hears `OnPointerUp` before the new one hears `OnPointerDown`. This also leaves
  // the finger empty, so the search below finds only other fingers.
  Release(finger);
  const auto holdsIt = [&](const auto& entry) { return entry.second.control == control; };
  if (!control || std::ranges::any_of(fingers, holdsIt)) return;
  finger.control = control;
  const std::optional<Vec2> position = finger.Locate(pixel);
  // The control is kept even if it is not listening, because `OfferDrag` needs a place to start
  // climbing from.
  finger.pressing = position && control->IsInteractable();
  if (finger.pressing) control->OnPointerDown({*position});
}

void EventSystem::OfferDrag(Finger& finger, Vec2 pixel) {
  if (!finger.control || !finger.canvas) return;
  // Measured from where the finger came down, in canvas units: at a scale of 2, 40 pixels are 20
  // units and too few, while 48 are enough.
  const Vec2 way = (pixel - finger.start) / finger.canvas->ScaleFactor();
  if (glm::length(way) < kDragThreshold) return;
  Control* taker = finger.control;
  // Starts with the present holder, which keeps the finger if it wants the drag. If nobody does,
  // `taker` ends up null and nothing changes.
  while (taker && !(taker->IsInteractable() && taker->WantsDrag(way))) {
    taker = internal::ControlOver(taker->GetNode()->Parent());
  }
  if (taker && taker != finger.control) Press(finger, taker, pixel);
}

void EventSystem::Release(Finger& finger) {
  // The finger is emptied before the callback, so releasing it again does nothing and
  // `OnPointerUp` is not called twice.
  Control* const control = std::exchange(finger.control, nullptr);
  if (std::exchange(finger.pressing, false) && control) control->OnPointerUp();
}

// Reads `control` unchecked, so callers must have set it first.
std::optional<Vec2> EventSystem::Finger::Locate(Vec2 pixel) const {
  return canvas ? canvas->ScreenToLocal(*control->GetNode(), pixel) : std::nullopt;
}

}  // namespace engine
