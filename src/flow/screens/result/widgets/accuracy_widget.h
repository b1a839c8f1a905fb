#pragma once

#include <string>

#include "flow/screens/result/widgets/widget_records.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace flow {

/// A bar with its value. An animated one runs from the start to the end value and then hides, which lets the next
/// widget of its queue appear; any other shows the end value and stays.
class AccuracyWidget final : public framework::UiAnimatedWidgetOf<AccuracyData> {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;

 private:
  engine::Task Animate();
  void ShowProgress(float value);

  engine::Ref<engine::Slider> m_progressSlider;
  engine::Ref<engine::Text> m_progressValueText;
  std::string m_progressValueTextFormat = "{0:0}%";
  // In seconds.
  float m_animationProgressDelay = 0.5f;
  float m_animationProgressAfterDelay = 0.5f;
  float m_animationProgressDuration = 1;

  engine::Routine animation;
};

}  // namespace flow
