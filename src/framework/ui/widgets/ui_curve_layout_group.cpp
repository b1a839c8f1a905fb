/*
 * Replaces the curve with short straight pieces, adds up their lengths and places each active
 * child at an equal share of the total. `UpdateLayout` passes the same list of pieces to
 * `PositionAt`, which walks it to turn a distance back into a point.
 */
#include "framework/ui/widgets/ui_curve_layout_group.h"

#include <numeric>

#include "engine/ui/rect_transform.h"
#include "framework/ui/widgets/transform_extension.h"

namespace framework {

void UICurveLayoutGroup::Describe(engine::Fields& fields) {
  fields("m_animationCurve", m_animationCurve);
  fields("m_curveStepsCount", m_curveStepsCount);
}

void UICurveLayoutGroup::UpdateLayout() {
  const std::vector<float> segments = SegmentLengths();
  const float length = std::accumulate(segments.begin(), segments.end(), 0.0f);
  const std::vector<engine::Node*> children = TransformExtension::GetActiveChildren(*GetNode());
  for (std::size_t i = 0; i < children.size(); ++i) {
    auto* rect = children[i]->Get<engine::RectTransform>();
    if (!rect) throw std::bad_cast();
    // Three children get 0, half and all of the length. A lone child would divide 0 by 0, so it
    // has a fixed distance.
    const float arcLength = children.size() == 1 ? 0.5f : length * i / (children.size() - 1);
    rect->SetAnchoredPosition(PositionAt(arcLength, segments));
  }
}

std::vector<float> UICurveLayoutGroup::SegmentLengths() const {
  std::vector<float> lengths;
  // With 50 steps this yields 49 pieces, each 0.02 wide, ending at 0.98. Without a curve the list
  // stays empty.
  for (int k = 1; m_animationCurve && k < m_curveStepsCount; ++k) {
    const float step = 1.0f / m_curveStepsCount;
    const float rise = m_animationCurve->Evaluate(k * step) - m_animationCurve->Evaluate((k - 1) * step);
    lengths.push_back(std::hypot(step, rise));
  }
  return lengths;
}

engine::Vec2 UICurveLayoutGroup::PositionAt(float arcLength, const std::vector<float>& segments) const {
  float start = 0;
  for (std::size_t k = 0; k < segments.size(); start += segments[k++]) {
    const float end = start + segments[k];
    // Rounding may put the last child slightly beyond the final piece, and without the tolerance
    // it would drop out of the loop to the zero position.
    if (end < arcLength && !engine::Approximately(end, arcLength)) continue;
    // On a flat curve with 50 steps, distance 0.5 falls at the end of piece 24, which starts at
    // 0.48: (24 + 1) / 50 = 0.5.
    const float t = (k + (arcLength - start) / segments[k]) / m_curveStepsCount;
    const engine::Rect rect = engine::RectOf(*GetNode());
    return rect.position + rect.size * engine::Vec2(t, m_animationCurve->Evaluate(t));
  }
  return {};
}

}  // namespace framework
