/*
 * Draws the screen's picture and offers single draws into render textures. What depends on the
 * graphics context lives in `Backend`, from `AttachContext` to `DetachContext`; without it,
 * drawing does nothing and reading gives an empty picture, but overlays stay registered.
 * `DrawScreen` draws the cameras with a target texture, then the screen's cameras, then the
 * overlays. The result stays in a texture that `Present` and `ReadScreen` use, so neither has
 * anything to work on before the first `DrawScreen`.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/internal/camera_pass.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

constexpr int kScreenDepthBits = 24;
constexpr int kScreenSamples = 4;

/// Maps pixels to clip space, and every z to its middle.
Mat4 PixelProjection(Vec2 size) { return Trs({-1, -1, 0}, Quat(), Vec3(2.f / size, 0)); }

}  // namespace

// The order of the members matters: the device is built first and destroyed last, because the
// batcher and the camera pass are built on it.
struct Graphics::Backend {
  internal::Device device{Global<RenderSettings>().globals};
  internal::Batcher batcher{device};
  internal::CameraPass cameraPass{device, batcher};
  internal::BuiltInMaterial copy{"copy"};
  std::unique_ptr<RenderTexture> screen;
  DrawList overlayList;
};

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::AttachContext() {
  // Destroys the old backend before the new one is built; the assignment alone would have both
  // alive for a moment.
  DetachContext();
  backend = std::make_unique<Backend>();
}

void Graphics::DetachContext() { backend.reset(); }

int Graphics::MaxTextureSize() const { return backend ? backend->device.MaxTextureSize() : 0; }

void Graphics::DrawScreen() {
  if (!backend) return;
  const Vec2i screenSize = glm::max(Global<Screen>().size, 1);
  auto& screen = backend->screen;
  // The texture is kept between frames and remade only when the screen's size changes.
  if (!screen || Vec2i(screen->Width(), screen->Height()) != screenSize) {
    screen = std::make_unique<RenderTexture>(screenSize.x, screenSize.y, kScreenDepthBits, kScreenSamples);
  }
  backend->device.stats = {};
  std::vector<Camera*> cameras = Global<Stage>().CamerasInDrawOrder();
  // `DrawCamera` passes over cameras without a target texture, so this loop fills the textures
  // before a screen camera may show them. The erase then leaves the screen's cameras, still in
  // order.
  for (const Camera* camera : cameras) DrawCamera(*camera);
  std::erase_if(cameras, [](const Camera* camera) { return camera->targetTexture != nullptr; });
  DrawScreenCameras(cameras);
  DrawOverlays();
  stats = backend->device.stats;
}

void Graphics::DrawScreenCameras(const std::vector<Camera*>& cameras) {
  RenderTexture& screen = *backend->screen;
  if (cameras.empty()) return Clear(screen, kBlack);
  // The texture still holds the last frame's picture, and a first camera of this kind would draw
  // on top of it.
  if (const CameraClear first = cameras.front()->clear; first == CameraClear::Depth || first == CameraClear::Nothing) {
    backend->device.BindScene(screen);
    backend->device.Clear(kBlack, true);
  }
  for (const Camera* camera : cameras) backend->cameraPass.Draw(*camera, screen);
  backend->device.Resolve(screen);
}

void Graphics::DrawOverlays() {
  DrawList& list = backend->overlayList;
  list.Clear();
  std::erase_if(overlays, [](const Overlay& overlay) { return !overlay.source; });
  // Walks a copy, so an overlay may add or remove overlays while it draws without upsetting the
  // loop.
  for (const Overlay& overlay : std::vector(overlays)) Guarded([&] { overlay.source->DrawOverlay(list); });
  backend->device.BindFlat(*backend->screen);
  // Overlays are placed in pixels from the bottom left: on a screen 800 wide, x = 400 becomes 400
  // * 2 / 800 - 1 = 0, the middle.
  backend->device.SetView(PixelProjection(Global<Screen>().size));
  backend->batcher.DrawAll(list);
}

void Graphics::Present() {
  if (backend && backend->screen) backend->device.Present(*backend->screen);
}

void Graphics::Finish() {
  // Blocks until the device has carried out all commands given so far.
  if (backend) glFinish();
}

Bitmap Graphics::ReadScreen() {
  if (!backend || !backend->screen) return {};
  Bitmap picture = ReadPixels(*backend->screen);
  // Sets the fourth byte of each pixel, its alpha, so that the picture is opaque whatever alpha
  // the drawing left.
  for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
  return picture;
}

void Graphics::AddOverlay(Ref<ScreenOverlay> overlay, int order) {
  // Adding an overlay again moves it to the new order instead of listing it twice.
  RemoveOverlay(overlay);
  // Goes in after entries of equal order, so ties keep the order of adding: a new 1 in 0, 1, 2
  // lands just before the 2.
  overlays.insert(std::ranges::upper_bound(overlays, order, {}, &Overlay::order), {overlay, order});
}

void Graphics::RemoveOverlay(const ScreenOverlay* overlay) {
  // Also sweeps out entries whose overlay no longer exists.
  std::erase_if(overlays, [&](const Overlay& entry) { return !entry.source || entry.source == overlay; });
}

void Graphics::Clear(RenderTexture& target, Color color) {
  if (!backend) return;
  backend->device.BindFlat(target);
  backend->device.Clear(color, false);
}

void Graphics::DrawMeshNow(RenderTexture& target, const Mesh& mesh, const Mat4& matrix, const Material& material,
                           int submesh) {
  if (!backend) return;
  backend->device.BindFlat(target);
  // The view is the identity, so `matrix` alone has to place the mesh in the target.
  backend->device.SetView(Mat4(1));
  for (int i = 0; i < std::ssize(mesh.submeshes); ++i) {
    // A submesh number that the mesh does not have matches nothing and draws nothing.
    if (submesh == kAllSubmeshes || submesh == i) backend->device.DrawMesh({{&mesh, i, &material, matrix}});
  }
}

void Graphics::Blit(const Texture* source, RenderTexture& destination, const Material* material) {
  if (!backend) return;
  if (!material) material = backend->copy.Get();
  backend->device.BindFlat(destination);
  backend->device.SetView(Mat4(1));
  // The built-in copy material may be missing too, and then the destination keeps its contents.
  if (material) backend->device.DrawFullScreen(*material, source);
}

void Graphics::DrawCamera(const Camera& camera) {
  if (!backend || !camera.targetTexture) return;
  backend->cameraPass.Draw(camera, *camera.targetTexture);
  backend->device.Resolve(*camera.targetTexture);
}

Bitmap Graphics::ReadPixels(const RenderTexture& texture) { return backend ? backend->device.Read(texture) : Bitmap(); }

void Graphics::Upload(const Texture& texture) {
  // Asks for the texture's device copy under the current context and drops the result.
  if (backend) internal::GpuTexture::Of(texture, backend->device.Context());
}

}  // namespace engine
