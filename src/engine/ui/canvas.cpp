/*
 * Fits canvases to the screen, converts between pixels and node space, and passes drawing to the
 * global `UiSystem`, where canvases are listed while enabled. Nested canvases take mode, camera
 * and scale from `Outermost`, which alone is fitted and starts a layout. `ScaleFactor` gives
 * pixels per unit, from which `FitToScreen` derives the size and scale of the root.
 */
#include "engine/ui/canvas.h"

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/internal/ui_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

using internal::UiSystem;

/// Below this, the axes of a node span no area as seen along a ray.
constexpr float kFlat = 1e-12f;

// At least one pixel each way, because sizes derived from this are divided by.
Vec2 ScreenSize() { return glm::max(Vec2(Global<Screen>().size), 1.0f); }

}  // namespace

void Canvas::ForceUpdateCanvases() { Global<UiSystem>().UpdateLayout(); }

void Canvas::Describe(Fields& fields) {
  fields("mode", mode);
  fields("sortingOrder", sortingOrder);
  fields("camera", camera);
  fields("planeDistance", planeDistance);
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  Global<UiSystem>().canvases.emplace_back(this);
  // Fitting now gives the canvas its size before the first layout runs.
  if (&Outermost() == this) FitToScreen();
}

void Canvas::OnStart() {
  if (EventSystem::Current()) return;
  Node* node = Node::Create("EventSystem");
  // Canvases of later scenes then find this one through `Current` and make no other.
  node->KeepAcrossScenes();
  node->Add<EventSystem>();
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  std::erase(Global<UiSystem>().canvases, this);
}

const Canvas& Canvas::Outermost() const {
  const Node* parent = GetNode()->Parent();
  const Canvas* outer = parent ? parent->GetInParents<Canvas>() : nullptr;
  return outer ? outer->Outermost() : *this;
}

float Canvas::ScaleFactor() const {
  const auto* scaler = Outermost().GetNode()->Get<CanvasScaler>();
  return scaler && !IsInWorld() ? scaler->ScaleFor(ScreenSize()) : 1;
}

bool Canvas::IsOverlay() const { return !IsInWorld() && !ViewCamera(); }

Camera* Canvas::ViewCamera() const {
  const Canvas& root = Outermost();
  if (root.mode == CanvasMode::Overlay) return nullptr;
  return root.camera || !IsInWorld() ? root.camera.Get() : Camera::Main();
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
  const Camera* viewer = ViewCamera();
  return Vec2(viewer ? viewer->WorldToScreenPoint(point) : point);
}

std::optional<Vec2> Canvas::ScreenToLocal(const Node& node, Vec2 pixel) const {
  const Camera* viewer = ViewCamera();
  if (!viewer && IsInWorld()) return std::nullopt;
  const Ray ray = viewer ? viewer->ScreenPointToRay(pixel) : Ray(Vec3(pixel, 0), kForward);
  const Mat4& toWorld = node.LocalToWorld();
  // Solves position + u * X + v * Y = origin + t * direction, with u, v and t as the unknowns. For
  // an overlay node at (100, 200) with scale 2 and no rotation, pixel (120, 260) gives u = 10 and
  // v = 30.
  const Mat3 axes(Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction);
  if (std::abs(glm::determinant(axes)) < kFlat) return std::nullopt;
  const Vec3 met = glm::inverse(axes) * (ray.origin - node.Position());
  // z is the way along the ray; below zero the plane was met behind the camera.
  if (IsInWorld() && met.z < 0) return std::nullopt;
  return Vec2(met);
}

void Canvas::UpdateLayout() {
  if (&Outermost() != this) return;
  FitToScreen();
  ForceRebuildLayout(*GetNode());
}

void Canvas::FitToScreen() {
  if (IsInWorld()) return;
  Node& node = *GetNode();
  const Vec2 size = ScreenSize() / ScaleFactor();
  RectTransform::Of(node).SetSize(size);

  const Camera* viewer = ViewCamera();
  const auto at = [&](float height) {
    return viewer ? viewer->ViewportToWorldPoint({0.5f, height, planeDistance})
                  : Vec3(ScreenSize() * Vec2(0.5f, height), 0);
  };
  // Divided out below, so that a scaled parent does not change the canvas's size on screen. The
  // lower limit avoids division by zero.
  const Vec3 outerScale = node.Parent() ? glm::max(node.Parent()->WorldScale(), kFlat) : Vec3(1);
  node.SetPose(at(0.5f), viewer ? viewer->GetNode()->Rotation() : Quat());
  // The height of the view at the canvas's distance, shared among its units: an overlay 1200
  // pixels high with 2400 units gets a scale of 0.5.
  node.SetLocalScale(glm::distance(at(0), at(1)) / size.y / outerScale);
}

Bounds Canvas::WorldBounds() const {
  Bounds bounds;
  if (IsOverlay()) return bounds;
  const Node& root = *Outermost().GetNode();
  const Rect rect = RectOf(root);
  return Bounds{Vec3(rect.position, 0), Vec3(rect.Max(), 0)}.Transformed(root.LocalToWorld());
}

void Canvas::Submit(DrawList& list, const Camera& viewer) {
  // An overlay has no view camera, so it never passes this test and is not drawn from here.
  if (IsInWorld() || &viewer == ViewCamera()) Global<UiSystem>().Draw(*this, list);
}

void CanvasScaler::Describe(Fields& fields) {
  fields("referenceResolution", referenceResolution);
  fields("mode", mode);
  fields("match", match);
}

// A 540 by 1200 screen and a 1080 by 1920 reference give scales of 0.5 and 0.625. Expand takes
// 0.5, for a canvas of 1080 by 2400; Shrink takes 0.625, for 864 by 1920.
float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  const Vec2 scales = screenSize / glm::max(referenceResolution, 1.0f);
  // Blends by ratio: halfway between 0.5 and 2 is 1, not 1.25.
  if (mode == Mode::MatchWidthOrHeight) return std::pow(scales.x, 1 - match) * std::pow(scales.y, match);
  return mode == Mode::Expand ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
}

}  // namespace engine
