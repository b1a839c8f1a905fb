#pragma once

#include <string>
#include <string_view>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace flow {

/// The decoration that turns endlessly behind a prize. A panel keeps one as a member, describes it among its own
/// fields, and starts and stops it as it is enabled and disabled.
class TurningImage {
 public:
  static constexpr std::string_view kTweenId = "rotate_image";

  void Describe(engine::Fields& fields) {
    fields("rotationImage", rotationImage);
    fields("rotationSpeed", rotationSpeed);
  }

  /// Every start turns from where the image was at the first.
  void Start(const engine::Object* owner, std::string tweenId = std::string(kTweenId)) {
    engine::Node* node = rotationImage->GetNode();
    if (!startLocalRotate) startLocalRotate = node->LocalRotation();
    node->SetLocalRotation(*startLocalRotate);
    turn = engine::tween::Spin(owner, node, {0, 0, 360}, rotationSpeed)
               .Eased(engine::Ease::Linear)
               .Looped()
               .Tagged(std::move(tweenId));
  }
  /// Stops only its own: the panel that takes over may already be turning under the same id.
  void Stop() const { turn.Kill(); }

 private:
  engine::Ref<engine::Image> rotationImage;
  /// Seconds for one turn.
  float rotationSpeed = 5.25f;
  std::optional<engine::Quat> startLocalRotate;
  engine::Tween turn;
};

}  // namespace flow
