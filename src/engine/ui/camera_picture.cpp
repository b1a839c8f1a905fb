/*
 * Makes one render texture on waking and shares it between a camera, which draws into it, and an
 * image, which shows it.
 */
#include "engine/ui/camera_picture.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace engine {

void CameraPicture::Describe(Fields& fields) {
  fields("camera", camera);
  fields("image", image);
  fields("size", size);
}

void CameraPicture::OnWake() {
  constexpr int kDepthBits = 24, kSamples = 4;
  image->texture = camera->targetTexture = std::make_shared<RenderTexture>(size.x, size.y, kDepthBits, kSamples);
}

}  // namespace engine
