#pragma once

#include <vector>

#include "flow/screens/result/widgets/widget_records.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace engine {
class Animator;
}

namespace framework {
class UICurveLayoutGroup;
}

namespace flow {

/// Switches between two sets of nodes.
class ViewElement : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  bool IsActive() const { return !m_activeObjects.empty() && m_activeObjects.front()->IsActiveSelf(); }
  void SetActive(bool active);

 private:
  std::vector<engine::Ref<engine::Node>> m_activeObjects;
  std::vector<engine::Ref<engine::Node>> m_inactiveObjects;
};

/// One star, whose animator has the triggers "show", "showForce" and "hideForce".
class UIStarElement final : public ViewElement {
 public:
  void Describe(engine::Fields& fields) override;

  /// Lights it up with an animation, after that many seconds.
  void Show(float delay);
  // These two take no time.
  void ShowForce();
  void HideForce();

 private:
  engine::Task ShowAfter(float delay);

  engine::Ref<engine::Animator> m_animator;
  engine::Routine pendingShow;
};

/// A rating in stars along an arch. Child 0 of the layout group is the template of a star.
class StarsWidget final : public framework::UiAnimatedWidgetOf<StarsWidgetData> {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;

 private:
  engine::Ref<framework::UICurveLayoutGroup> m_uiCurveLayoutGroup;
  /// Seconds before the first star, and between two.
  float m_animationStarsDelay = 0.5f;
  float m_animationStarDelay = 0.2f;
};

}  // namespace flow
