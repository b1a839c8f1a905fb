/*
 * Shows a progress value on a slider and in a text, either at once or through a timed run that
 * ends by hiding the widget.
 */
#include "flow/screens/result/widgets/accuracy_widget.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace flow {

void AccuracyWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidgetOf::Describe(fields);
  fields("m_progressSlider", m_progressSlider);
  fields("m_progressValueText", m_progressValueText);
  fields("m_progressValueTextFormat", m_progressValueTextFormat);
  fields("m_animationProgressDelay", m_animationProgressDelay);
  fields("m_animationProgressAfterDelay", m_animationProgressAfterDelay);
  fields("m_animationProgressDuration", m_animationProgressDuration);
}

void AccuracyWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidgetOf::ShowWidget(widgetData, immediate);
  // A run left from an earlier show would go on moving the bar and then hide the widget.
  animation.Stop();
  ShowProgress(Data->IsAnimate ? Data->StartProgress : Data->EndProgress);
  if (Data->IsAnimate) animation = StartWhileActive(Animate());
}

engine::Task AccuracyWidget::Animate() {
  co_await engine::Seconds(m_animationProgressDelay);
  // From 20 to 80 over 1 second, the value after 0.5 seconds is 50. A duration of 0 skips the
  // loop, and with it the division.
  for (float elapsed = 0; elapsed < m_animationProgressDuration; elapsed += engine::Time::Delta()) {
    ShowProgress(std::lerp(Data->StartProgress, Data->EndProgress, elapsed / m_animationProgressDuration));
    co_await engine::NextFrame();
  }
  // The loop stops short of the exact end.
  ShowProgress(Data->EndProgress);
  co_await engine::Seconds(m_animationProgressAfterDelay);
  HideWidget(false);
}

void AccuracyWidget::ShowProgress(float value) {
  // The slider takes a fraction and the text the plain value: 30 of 60 gives 0.5 and 30.
  m_progressSlider->SetValue(Data->MaxProgress != 0 ? value / Data->MaxProgress : 0);
  m_progressValueText->SetText(engine::Format(m_progressValueTextFormat, value));
}

}  // namespace flow
