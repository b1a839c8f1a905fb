#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace flow {

/// How a stat compares with the equipped skin's. The "To" forms are by half or more.
enum class ESkinStatsCompareState { None, Up, ToUp, Low, ToLow };

/// One stat as a row of segments, with arrows for the comparison.
class SkinStatsValuesView final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// `min` lights one segment and `max` all of them; either may be the larger.
  void UpdateView(float value, float min, float max, ESkinStatsCompareState compareState);
  void UpdateComparerView(ESkinStatsCompareState compareState);

 private:
  using Images = std::vector<engine::Ref<engine::Image>>;

  /// With `onlyFirst`, the arrows after the first do the opposite.
  static void ActiveArrows(const Images& arrows, bool active, bool onlyFirst);

  engine::Color enabledColor;
  engine::Color disabledColor;
  Images images;
  Images lowArrows;
  Images upArrows;
};

}  // namespace flow
