#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Node;
class RawImage;
}  // namespace engine

namespace gameplay {
struct SkinInfo;
}

namespace event {

/// A stand for the skins of a reward, filmed by a camera of its own for a picture on the panel.
class EventRewardPreview final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Show();
  /// Puts the skin's model on the holder with that index.
  void SetSkin(const std::string& skinId, const gameplay::SkinInfo& info, int index);

 private:
  std::vector<engine::Ref<engine::Node>> skinsParent;
  engine::Ref<engine::Camera> targetCamera;
  engine::Ref<engine::RawImage> targetImage;
};

}  // namespace event
