/*
 * Lays out a row of stars and lights the earned ones, either at once or one after another.
 * StarsWidget works out each delay and the star waits it out by itself, so the widget keeps no
 * timer of its own.
 */
#include "flow/screens/result/widgets/stars_widget.h"

#include "engine/animation/animator.h"
#include "framework/ui/widgets/transform_extension.h"
#include "framework/ui/widgets/ui_curve_layout_group.h"

namespace flow {

void ViewElement::Describe(engine::Fields& fields) {
  fields("m_activeObjects", m_activeObjects);
  fields("m_inactiveObjects", m_inactiveObjects);
}

void ViewElement::SetActive(bool active) {
  for (engine::Node* shown : m_activeObjects) shown->SetActive(active);
  // The second set gets the opposite state, so one call swaps the two.
  for (engine::Node* hidden : m_inactiveObjects) hidden->SetActive(!active);
}

void UIStarElement::Describe(engine::Fields& fields) {
  ViewElement::Describe(fields);
  fields("m_animator", m_animator);
}

void UIStarElement::Show(float delay) {
  if (delay <= 0) return m_animator->SetTrigger("show");
  // A show still waiting is replaced, so the star does not get its trigger from both.
  pendingShow.Stop();
  pendingShow = StartWhileActive(ShowAfter(delay));
}

engine::Task UIStarElement::ShowAfter(float delay) {
  co_await engine::Seconds(delay);
  m_animator->SetTrigger("show");
}

void UIStarElement::ShowForce() { m_animator->SetTrigger("showForce"); }

void UIStarElement::HideForce() { m_animator->SetTrigger("hideForce"); }

void StarsWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidgetOf::Describe(fields);
  fields("m_uiCurveLayoutGroup", m_uiCurveLayoutGroup);
  fields("m_animationStarsDelay", m_animationStarsDelay);
  fields("m_animationStarDelay", m_animationStarDelay);
}

void StarsWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidgetOf::ShowWidget(widgetData, immediate);
  engine::Node& row = *m_uiCurveLayoutGroup->GetNode();
  // The number of children is set first, because both the layout and the list of stars below
  // depend on it.
  framework::TransformExtension::SetChildrenCount(row, Data->AllStarsCount);
  m_uiCurveLayoutGroup->UpdateLayout();

  const auto stars = framework::TransformExtension::GetActiveChildren<UIStarElement>(row);
  // The second bound guards against a record with more earned stars than the row holds.
  for (int i = 0; i < Data->ActiveStarsCount && i < std::ssize(stars); ++i) {
    // With the defaults the first three stars start after 0.5, 0.7 and 0.9 seconds.
    const float delay = m_animationStarsDelay + m_animationStarDelay * static_cast<float>(i);
    Data->IsAnimate ? stars[i]->Show(delay) : stars[i]->ShowForce();
  }
}

}  // namespace flow
