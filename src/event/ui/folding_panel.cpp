/*
 * Sizes the hole in the cover before the base panel shows or hides itself.
 */
#include "event/ui/folding_panel.h"

#include "engine/assets/fields.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace event {

namespace {
constexpr float kWideOpen = 100000;
}

void FoldingPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("mask", mask);
}

void FoldingPanel::ShowPanel(bool showInstance) {
  // Set before the base call, so the cover starts open and not at the zero size left by HidePanel.
  mask->SetSizeDelta(engine::Vec2(kWideOpen));
  UIPanel::ShowPanel(showInstance);
}

void FoldingPanel::HidePanel(bool hideInstance) {
  mask->SetSizeDelta(engine::Vec2(0));
  UIPanel::HidePanel(hideInstance);
}

}  // namespace event
