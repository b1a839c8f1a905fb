#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace framework {

/// Spreads its active children evenly along a curve, such as stars on an arch. The curve gives the height, as a
/// fraction of the rectangle's, from its left edge at 0 to its right edge at 1. It lays out only when asked to.
class UICurveLayoutGroup final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnValidate() override { UpdateLayout(); }

  /// Every active child must have a `RectTransform`, anchored at the group's pivot.
  void UpdateLayout();

 private:
  /// The lengths of the straight pieces that stand in for the curve. The last step of the curve is left out.
  std::vector<float> SegmentLengths() const;
  engine::Vec2 PositionAt(float arcLength, const std::vector<float>& segments) const;

  std::optional<engine::Curve> m_animationCurve;
  int m_curveStepsCount = 50;
};

}  // namespace framework
