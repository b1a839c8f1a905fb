/*
 * Keeps the shown flag, the record and the animator in step: the flag rises before the record is
 * stored and falls after it has been dropped.
 */
#include "framework/ui/widgets/ui_animated_widget.h"

#include "engine/animation/animator.h"

namespace framework {

void UiAnimatedWidget::Describe(engine::Fields& fields) { fields("m_uiPanelAnimator", m_uiPanelAnimator); }

void UiAnimatedWidget::ShowWidget(const PanelData& widgetData, bool immediate) {
  m_isShowed.Set(true);
  BaseData = widgetData;
  m_uiPanelAnimator.PlayShow(immediate);
}

void UiAnimatedWidget::HideWidget(bool immediate) {
  m_uiPanelAnimator.PlayHide(immediate);
  BaseData.reset();
  m_isShowed.Set(false);
}

}  // namespace framework
