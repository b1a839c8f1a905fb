#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace event {

/// The line from one node of the map to the next, in one of two styles and two directions.
class MapItemStroke final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void HideAll();
  /// `isCurrent` is the style for a stretch that is still to be gone.
  void SetActiveRight(bool isActive, bool isCurrent, bool isRight);

 private:
  engine::Ref<engine::Image> doneStrokeLeft;
  engine::Ref<engine::Image> doneStrokeRight;
  engine::Ref<engine::Image> currentStrokeLeft;
  engine::Ref<engine::Image> currentStrokeRight;
};

}  // namespace event
