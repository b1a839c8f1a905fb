/*
 * Swaps the one spawned model under `skinParent` and gives the camera a texture to draw into.
 * Waking and the first request for the texture both go through `RenderTexture()`, so whichever
 * comes first makes it and the other reuses it.
 */
#include "flow/screens/skins/skin_preview.h"

namespace flow {
namespace {
constexpr int kTextureSize = 512;
constexpr int kDepthBits = 24;
constexpr int kSamples = 2;
}  // namespace

void SkinPreview::Describe(engine::Fields& fields) {
  fields("targetCamera", targetCamera);
  fields("skinParent", skinParent);
}

void SkinPreview::UpdatePreview(const engine::Template* model) {
  // At once, or one frame would show both.
  if (spawnedPreview) spawnedPreview->DestroyImmediate();
  if (model) spawnedPreview = engine::Instantiate(*model, skinParent);
}

const std::shared_ptr<engine::RenderTexture>& SkinPreview::RenderTexture() {
  // A texture given through `SetRenderTexture` is kept too; setting null makes the next call
  // create a new one.
  if (!targetCamera->targetTexture) {
    SetRenderTexture(std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize, kDepthBits, kSamples));
  }
  return targetCamera->targetTexture;
}

void SkinPreview::SetRenderTexture(std::shared_ptr<engine::RenderTexture> texture) {
  targetCamera->targetTexture = std::move(texture);
}

}  // namespace flow
