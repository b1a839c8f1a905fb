/*
 * Runs the countdown as a routine that redraws each frame and reports to the record's callback at
 * zero.
 */
#include "flow/screens/result/widgets/timer_widget.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace flow {

void TimerWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidgetOf::Describe(fields);
  fields("m_timeText", m_timeText);
  fields("m_progressImage", m_progressImage);
}

void TimerWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidgetOf::ShowWidget(widgetData, immediate);
  // Stops an earlier countdown, which would otherwise draw over this one and report too.
  countdown.Stop();
  countdown = StartWhileActive(CountDown());
}

void TimerWidget::HideWidget(bool immediate) {
  countdown.Stop();
  UiAnimatedWidgetOf::HideWidget(immediate);
}

engine::Task TimerWidget::CountDown() {
  // Seconds of 0 or less skip the loop, and with it the division, and finish at once.
  for (float left = Data->Seconds; left > 0; left -= engine::Time::Delta()) {
    ShowTime(left, left / Data->Seconds);
    co_await engine::NextFrame();
  }
  ShowTime(0, 0);
  Data->EventTimerFinished(*this);
}

void TimerWidget::ShowTime(float secondsLeft, float fill) {
  // Rounding up keeps 0 for the end: 9.4 seconds left show 10, and 0.3 show 1.
  m_timeText->SetText(engine::FormatNumber(std::ceil(secondsLeft), "0"));
  m_progressImage->fillAmount = fill;
}

}  // namespace flow
