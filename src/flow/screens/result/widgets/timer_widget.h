#pragma once

#include "flow/screens/result/widgets/widget_records.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace flow {

/// Counts scaled seconds down, as a number and an emptying image. Hidden early, it never reports the end.
class TimerWidget final : public framework::UiAnimatedWidgetOf<TimerWidgetData> {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;
  void HideWidget(bool immediate) override;

 private:
  engine::Task CountDown();
  void ShowTime(float secondsLeft, float fill);

  engine::Ref<engine::Text> m_timeText;
  engine::Ref<engine::Image> m_progressImage;
  engine::Routine countdown;
};

}  // namespace flow
