#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_stats.h"
#include "engine/render/screen_overlay.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Texture;

/// The graphics device, as `Global<Graphics>()`. Until a context is attached every call works and draws nothing.
///
/// The engine's frame never draws the screen: the host calls `DrawScreen` between frames, as often or as seldom as it
/// likes, and the game runs the same either way.
class Graphics {
 public:
  static constexpr int kAllSubmeshes = -1;

  Graphics();
  ~Graphics();

  /// Takes the OpenGL ES 3.0 context that is current, which must stay so until `DetachContext` or the engine's end.
  /// Its window needs neither a depth buffer nor samples.
  void AttachContext();
  void DetachContext();
  bool HasContext() const { return backend != nullptr; }
  /// The widest and tallest texture that the device takes, in pixels; 0 without a context.
  int MaxTextureSize() const;

  /// Draws the scene as it is now, off screen and at the `Screen`'s size: every camera, then the overlays.
  void DrawScreen();
  /// Copies the last picture to the window's framebuffer, for the host to swap.
  void Present();
  /// Waits until the device has done all that it was given.
  void Finish();
  /// The last picture, opaque; empty without a context or before the first.
  Bitmap ReadScreen();
  /// What the last picture cost.
  DrawStats Stats() const { return stats; }

  /// Lower orders draw first. An overlay stays until it is removed or destroyed; adding it again only changes its
  /// order.
  void AddOverlay(Ref<ScreenOverlay> overlay, int order = 0);
  void RemoveOverlay(const ScreenOverlay* overlay);

  // These draw into a render texture inside the call.

  void Clear(RenderTexture& target, Color color);
  /// There is no camera: what `matrix` gives is clip space. The target has no depth buffer for this.
  void DrawMeshNow(RenderTexture& target, const Mesh& mesh, const Mat4& matrix, const Material& material,
                   int submesh = kAllSubmeshes);
  /// Fills `destination` using `material`, which gets `source` as its "_MainTex" (see shaders/include/blit.glsl).
  /// Without a material it is a scaled copy. No texture that is read may be the destination.
  void Blit(const Texture* source, RenderTexture& destination, const Material* material = nullptr);
  /// Draws one camera, enabled or not, into its target texture.
  void DrawCamera(const Camera& camera);
  /// Empty without a context.
  Bitmap ReadPixels(const RenderTexture& texture);
  /// Makes the device's copy of the texture now, which the first draw that reads it would otherwise stop to make:
  /// on a software rasteriser a mipmapped picture can take tens of milliseconds. Loading does it for every picture of
  /// content but a sprite's, which is drawn from an atlas: the atlas packs and sends what was loaded on the next frame
  /// that draws the interface.
  void Upload(const Texture& texture);

 private:
  struct Backend;
  struct Overlay {
    Ref<ScreenOverlay> source;
    int order = 0;
  };

  void DrawScreenCameras(const std::vector<Camera*>& cameras);
  void DrawOverlays();

  DrawStats stats;
  std::vector<Overlay> overlays;
  std::unique_ptr<Backend> backend;
};

}  // namespace engine
