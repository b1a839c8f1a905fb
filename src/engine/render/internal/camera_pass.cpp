#include "engine/render/internal/camera_pass.h"

#include <algorithm>
#include <optional>

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"

namespace engine::internal {
namespace {

/// The sky has its top colour from this far above the horizon, as a share of the picture's height.
constexpr float kSkyGradientHeight = 0.4f;
/// The share of the depth range, at its near end, that foreground renderers have to themselves. With 24 bits of depth
/// that still tells apart things a few millimetres apart at arm's length.
constexpr float kForegroundDepth = 1.f / 32;

/// The sun, then the fill light; either may be null. Of two equal lights the newer wins.
std::array<const Light*, 2> LightsFor(const Camera& camera) {
  if (camera.light) return {camera.light->IsActiveAndEnabled() ? camera.light.Get() : nullptr, nullptr};
  std::vector<const Light*> lights;
  for (const Light* light : Global<Stage>().lights) {
    if (light && !light->exclusive) lights.push_back(light);
  }
  std::ranges::sort(lights, std::greater(), [](const Light* light) {
    return std::tuple(light->shadows, light->intensity, light->InstanceId());
  });
  lights.resize(2);
  return {lights[0], lights[1]};
}

void ShareLight(PropertySet& view, PropertyId name, const Light* light) {
  view.SetVector(name + "Direction", Vec4(light ? -light->GetNode()->Forward() : kUp, 0));
  view.SetColor(name + "Color", light ? light->color * light->intensity : kBlack);
}

/// The factor and the offset that take a pixel row to its place in the sky's gradient.
Vec4 SkyRamp(const Camera& camera) {
  const float sine = std::clamp(camera.GetNode()->Forward().y, -0.999f, 0.999f);
  const float slope = sine / std::sqrt(1 - sine * sine);
  const float horizon = camera.orthographic ? 0.5f : 0.5f - 0.5f * slope / std::tan(camera.fieldOfView * kDegToRad / 2);
  return Vec4(1.f / camera.PixelSize().y, -horizon, 0, 0) / kSkyGradientHeight;
}

void ShareCamera(Device& device, const Camera& camera) {
  device.SetView(camera.ViewProjection());
  device.view.SetVector("_CameraPosition", Vec4(camera.GetNode()->Position(), 1));
  device.view.SetVector("_SkyRamp", SkyRamp(camera));
  device.view.SetVector("_ScreenSize", Vec4(camera.PixelSize(), 0, 0));
  device.view.SetFloat("_Time", Time::Now());
  device.view.SetFloat("_NearFade", camera.nearFade);
}

/// Whether the bounds come within the camera's near fade, and do not hold all of it as the room around the camera does.
bool ComesNear(const Camera& camera, const Bounds& bounds, Vec3 eye) {
  const float reach = camera.nearFade;
  if (reach <= 0 || bounds.IsEmpty()) return false;
  if (glm::length(glm::clamp(eye, bounds.min, bounds.max) - eye) >= reach) return false;
  return !(glm::all(glm::greaterThanEqual(eye - bounds.min, Vec3(reach))) &&
           glm::all(glm::greaterThanEqual(bounds.max - eye, Vec3(reach))));
}

/// What the camera sees of the space in which the near fade can take pixels away, which lies nearer than its `nearFade`
/// along its axis; none if it has no such space. Fading something that has no part in there would take nothing away,
/// and cost a call.
std::optional<Frustum> NearVolume(const Camera& camera) {
  if (camera.nearFade <= 0 || (!camera.orthographic && camera.nearFade <= camera.nearClip)) return std::nullopt;
  // Seen orthographically, everything lies at the same depth for the fade, whatever its distance.
  return camera.orthographic ? camera.GetFrustum() : camera.GetFrustum(camera.nearFade);
}

void Clear(Device& device, const Camera& camera) {
  if (camera.clear == CameraClear::Nothing) return;
  device.Clear(camera.clear == CameraClear::Depth ? std::nullopt : std::optional(camera.backgroundColor), true);
}

}  // namespace

void CameraPass::Draw(const Camera& camera, const RenderTexture& target) {
  const auto [sun, fill] = LightsFor(camera);
  const bool shadowed = DrawShadows(camera, sun);
  Collect(camera, camera.GetFrustum(), Purpose::Picture);
  const DebugLines* lines = camera.targetTexture ? nullptr : FindGlobal<DebugLines>();
  list.source = {};
  if (lines && lineMaterial.Get()) lines->Submit(list, camera, *lineMaterial.Get());

  ShareCamera(device, camera);
  ShareLight(device.view, "_Sun", sun);
  ShareLight(device.view, "_Fill", fill);
  if (shadowed) shadowMap.Share(sun->shadowStrength);
  device.BindScene(target);
  Clear(device, camera);
  DrawPicture(camera.clear == CameraClear::Sky ? Global<RenderSettings>().skybox.get() : nullptr);
}

void CameraPass::Collect(const Camera& camera, const Frustum& volume, Purpose purpose) {
  list.Clear();
  const Vec3 eye = camera.GetNode()->Position();
  const std::optional<Frustum> nearVolume = purpose == Purpose::Picture ? NearVolume(camera) : std::nullopt;
  for (Renderer* renderer : Global<Stage>().renderers) {
    if (!renderer || !camera.cullingMask.Contains(renderer->GetNode()->Layer())) continue;
    if (purpose == Purpose::Shadows ? !renderer->castShadows : renderer->shadowsOnly) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (!volume.Intersects(bounds)) continue;
    const Vec3 offset = glm::abs(bounds.Center() - eye);
    // The gear and what the camera carries, such as a red edge round the view, are part of the view and never fade.
    const bool fades = nearVolume && !renderer->foreground && renderer->FadesNear() && ComesNear(camera, bounds, eye) &&
                       !renderer->GetNode()->IsWithin(camera.GetNode()) && renderer->MayReach(*nearVolume);
    list.source = {renderer->sortingOrder,   glm::length(offset),  glm::length(offset + bounds.Extents()),
                   renderer->receiveShadows, renderer->foreground, fades};
    Guarded([&] { renderer->Submit(list, camera); });
  }
}

bool CameraPass::DrawShadows(const Camera& camera, const Light* sun) {
  const float distance = Global<RenderSettings>().shadowDistance;
  if (!camera.shadows || !sun || !sun->shadows || distance <= 0) return false;
  Collect(camera, shadowMap.Aim(camera, *sun, distance), Purpose::Shadows);
  return shadowMap.Draw(list);
}

void CameraPass::DrawPicture(const Material* sky) {
  Batcher::Sort(list.items);
  batcher.Upload(list);
  const auto transparent = std::ranges::partition_point(
      list.items, [](const DrawList::Item& item) { return item.material->state.queue <= kLastOpaqueQueue; });
  const bool split = std::ranges::any_of(list.items, [](const DrawList::Item& item) { return item.source.foreground; });
  DrawLayered({list.items.begin(), transparent}, split);
  if (sky) {
    SetLayer(false, split);
    device.DrawFullScreen(*sky, nullptr);
  }
  DrawLayered({transparent, list.items.end()}, split);
  device.SetDepthRange(0, 1);
}

void CameraPass::DrawLayered(std::span<const DrawList::Item> items, bool split) {
  while (!items.empty()) {
    const bool foreground = items.front().source.foreground;
    const auto end =
        std::ranges::find_if(items, [&](const DrawList::Item& item) { return item.source.foreground != foreground; });
    const auto count = static_cast<std::size_t>(end - items.begin());
    SetLayer(foreground, split);
    batcher.Draw(list, items.first(count));
    items = items.subspan(count);
  }
}

void CameraPass::SetLayer(bool foreground, bool split) {
  if (!split) return device.SetDepthRange(0, 1);
  foreground ? device.SetDepthRange(0, kForegroundDepth) : device.SetDepthRange(kForegroundDepth, 1);
}

}  // namespace engine::internal
