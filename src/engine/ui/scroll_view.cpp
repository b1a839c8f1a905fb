/*
 * Moves `content` inside the viewport by changing its anchored position, on the enabled axes only.
 * While a finger holds it, the content follows the grip and its velocity is measured; after
 * release `OnLateFrame` glides on with that velocity and draws any overshoot back. Both rely on
 * `ContentRect`, which puts the content into the viewport's own space so that the two rectangles
 * can be compared.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout.h"

namespace engine {
namespace {

/// How much of a pull beyond an end the content follows.
constexpr float kGive = 0.35f;
// Rates of decay, a second.
constexpr float kGlideDecay = 2.5f;
constexpr float kSpringDecay = 14;
constexpr float kVelocitySmoothing = 20;
/// In canvas units a second.
constexpr float kRestSpeed = 5;

// The share lost in this frame. Being exponential, it comes to the same over two short frames as
// over one long one.
float Decayed(float rate) { return 1 - std::exp(-rate * Time::UnscaledDelta()); }

}  // namespace

void ScrollView::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("content", content);
  fields("viewport", viewport);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
}

RectTransform* ScrollView::Viewport() const { return viewport ? viewport.Get() : &RectTransform::Of(*GetNode()); }

Rect ScrollView::ContentRect() const {
  const Rect own = content->GetRect();
  // Content that is smaller than the view counts as just filling it.
  const Vec2 missing = glm::max(Viewport()->Size() - own.size, 0.0f);
  // The added room is split by the pivot: content 60 high in a view of 100 with pivot 1 is
  // extended 40 downwards, so it rests with its top at the view's top.
  return {own.position + Vec2(content->GetNode()->LocalPosition()) - missing * content->Pivot(), own.size + missing};
}

Vec2 ScrollView::Overshoot() const {
  const Rect view = Viewport()->GetRect();
  const Rect held = ContentRect();
  // Positive for a gap at the left or bottom, negative for one at the right or top. Moving by its
  // negative closes the gap.
  return (glm::max(held.position - view.position, 0.0f) + glm::min(held.Max() - view.Max(), 0.0f)) * Axes();
}

void ScrollView::Move(Vec2 way) { content->SetAnchoredPosition(content->AnchoredPosition() + way * Axes()); }

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return {};
  const Rect view = Viewport()->GetRect();
  const Rect held = ContentRect();
  const Vec2 travel = held.size - view.size;
  const Vec2 gone = view.position - held.position;
  // Content 300 wide in a view of 100, with 50 hidden on the left, gives 50 / 200 = 0.25. Travel
  // below one unit gives 0, which also avoids dividing by zero.
  return {travel.x >= 1 ? gone.x / travel.x : 0, travel.y >= 1 ? gone.y / travel.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  ForceRebuildLayout(*GetNode());
  const Rect view = Viewport()->GetRect();
  const Rect held = ContentRect();
  Move(view.position - position * (held.size - view.size) - held.position);
  StopMovement();
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
  dragging = content != nullptr;
  if (dragging) grip = content->AnchoredPosition() - pointer.position;
  StopMovement();
}

void ScrollView::OnPointerHeld(const Pointer& pointer) {
  if (!content) return;
  const Vec2 before = content->AnchoredPosition();
  Move(pointer.position + grip - before);
  // The line above has put the content exactly under the finger, so the give doesn't build up from
  // call to call: a pull of 100 past an end shows as 35.
  Move(-Overshoot() * (1 - kGive));
  if (Time::UnscaledDelta() <= 0) return;
  velocity =
      Lerp(velocity, (content->AnchoredPosition() - before) / Time::UnscaledDelta(), Decayed(kVelocitySmoothing));
}

void ScrollView::OnLateFrame() {
  if (!content || dragging) return;
  Move(velocity * Time::UnscaledDelta());
  const Vec2 overshoot = Overshoot();
  // Decay alone would never quite arrive, so the last unit is closed in one step.
  Move(-overshoot * (glm::length(overshoot) < 1 ? 1 : Decayed(kSpringDecay)));
  for (int axis : {0, 1}) velocity[axis] *= 1 - Decayed(overshoot[axis] != 0 ? 2 * kSpringDecay : kGlideDecay);
  if (glm::length(velocity) < kRestSpeed) StopMovement();
}

}  // namespace engine
