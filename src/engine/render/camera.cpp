/*
 * Converts points between world, viewport and screen space, and builds the view and projection
 * matrices and the frusta. The projection, the viewport conversions and the rays take the size of
 * the view from `HalfViewAt`, which is where perspective and orthographic cameras mostly differ.
 * The screen versions scale the viewport ones by `PixelSize`. Enabling lists the camera in the
 * `Stage`, where `Main` searches, and disabling takes it out.
 */
#include "engine/render/camera.h"

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/render/light.h"
#include "engine/render/stage.h"

namespace engine {

Camera* Camera::Main() {
  for (Camera* camera : Global<Stage>().cameras) {
    if (camera && camera->GetNode()->tag == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::Describe(Fields& fields) {
  fields("fieldOfView", fieldOfView);
  fields("orthographic", orthographic);
  fields("orthographicSize", orthographicSize);
  fields("nearClip", nearClip);
  fields("nearFade", nearFade);
  fields("farClip", farClip);
  fields("cullingMask", cullingMask);
  fields("depth", depth);
  fields("clear", clear);
  fields("backgroundColor", backgroundColor);
  fields("shadows", shadows);
  fields("light", light);
}

Vec2i Camera::PixelSize() const {
  // The screen counts as at least one pixel each way, so `Aspect` never divides by a zero height
  // while a window has no size.
  return targetTexture ? Vec2i(targetTexture->Width(), targetTexture->Height()) : glm::max(Global<Screen>().size, 1);
}

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
  // The inverse of the node's pose: it moves the camera to the origin, then turns the world by the
  // opposite rotation. Scale is left out.
  return glm::translate(glm::mat4_cast(glm::conjugate(GetNode()->Rotation())), -GetNode()->Position());
}

Mat4 Camera::ProjectionMatrix() const { return ProjectionTo(farClip); }

Mat4 Camera::ProjectionTo(float farthest) const {
  const Vec2 half = HalfViewAt(nearClip);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farthest)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farthest);
}

Frustum Camera::GetFrustum(float distance) const {
  return Frustum(ProjectionTo(std::clamp(distance, nearClip, farClip)) * ViewMatrix());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = TransformPoint(ViewMatrix(), world);
  const Vec2 half = HalfViewAt(seen.z);
  // In the plane of a perspective camera's eye the view has no height, and the division below
  // would be by zero.
  if (half.y == 0) return {0, 0, seen.z};
  // Dividing gives -1 to 1 across the view, which is then moved to 0 to 1: a point halfway up from
  // the centre has 0.5 * 0.5 + 0.5 = 0.75. Behind a perspective camera `half` is negative and
  // mirrors the point; `ViewportToWorldPoint` mirrors it back.
  return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 seen((Vec2(viewport) * 2.f - 1.f) * HalfViewAt(viewport.z), viewport.z);
  return GetNode()->Position() + GetNode()->TransformDirection(seen);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  // How far the ray moves sideways for each metre forward. With a 90 degree field of view the top
  // edge has a slope of 1; orthographic rays all run parallel to the axis.
  const Vec2 slope = orthographic ? Vec2(0) : (viewport * 2.f - 1.f) * HalfViewAt(1);
  return {ViewportToWorldPoint({viewport, nearClip}), GetNode()->TransformDirection({slope, 1})};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(screen / Vec2(PixelSize())); }

Vec2 Camera::HalfViewAt(float distance) const {
  const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
  return {height * Aspect(), height};
}

void Camera::OnEnable() { Global<Stage>().cameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(Global<Stage>().cameras, this); }

}  // namespace engine
