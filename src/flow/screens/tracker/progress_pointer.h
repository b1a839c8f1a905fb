#pragma once

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace gameplay {
class GameDataModel;
}

namespace flow {

/// An arrow under the first marker of a centred tracker, at the end of a line that comes from the right: "back to the
/// start". It counts the rooms of a main-mode level, or the steps of an event level.
class ProgressPointer final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Does nothing while no level is loaded.
  void ShowWidget();
  void UpdateView(int roomCount = 8);
  void MoveLineToArrow();

 private:
  void Init(float arrowX);

  /// Its pivot belongs at its right end, at x = 270.
  engine::Ref<engine::RectTransform> lineTransform;
  engine::Ref<engine::RectTransform> arrowTransform;
  /// Minus the distance between two markers.
  float widthStartValue = -77;
  /// Where the arrow would be for no markers at all.
  float xPosValue = 35.5f;

  engine::Ref<gameplay::GameDataModel> gameDataModel;
};

}  // namespace flow
