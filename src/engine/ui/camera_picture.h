#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera;
class RawImage;

/// Shows what a camera sees in a `RawImage` instead of on the screen: the way to put a model on an overlay canvas.
class CameraPicture final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnWake() override;

  Ref<Camera> camera;
  Ref<RawImage> image;
  /// In pixels.
  Vec2i size{512};
};

}  // namespace engine
