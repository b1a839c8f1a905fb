/*
 * Drives the start-up progress bar and its percentage. Initialize starts the Ease routine, which
 * moves the shown value towards the target every frame; ChangeProgress only changes the numbers
 * that Ease reads. EndProgress and DeInitialize stop the routine first, so it cannot draw over
 * what they set.
 */
#include "framework/modules/loading/loading_screen_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/util/behaviour_extension.h"

namespace framework {

void LoadingScreenController::Describe(engine::Fields& fields) {
  fields("m_progressBar", m_progressBar);
  fields("m_usePercents", m_usePercents);
  fields("m_percent", m_percent);
  fields("m_speed", m_speed);
  fields("m_gameIcon", m_gameIcon);
  fields("m_androidIcon", m_androidIcon);
  fields("m_iosIcon", m_iosIcon);
}

void LoadingScreenController::Initialize() {
  m_percent->GetNode()->SetActive(m_usePercents);
  // Must come before StartWhileActive below, which ties the routine to an active node.
  GetNode()->SetActive(true);
  ShowProgress(0);
  m_percentValue = m_oldValue = 0;
  // Until the first ChangeProgress, the bar creeps towards full.
  m_progress = 1;
  m_gameIcon->sprite = m_androidIcon;
  // A repeated Initialize would otherwise leave two routines moving the bar at double speed.
  StopUpdateRoutine();
  m_stateUpdateRoutine = StartWhileActive(Ease());
}

void LoadingScreenController::ChangeProgress(float percent) {
  // After targets of 0.45 and then 0.75, the shown value jumps to 0.45 and 0.75 is kept for the
  // next call.
  m_percentValue = std::exchange(m_oldValue, percent);
  m_progress = percent;
}

void LoadingScreenController::EndProgress() {
  StopUpdateRoutine();
  ShowProgress(1);
}

void LoadingScreenController::DeInitialize() {
  StopUpdateRoutine();
  GetNode()->SetActive(false);
}

void LoadingScreenController::StopUpdateRoutine() { BehaviourExtension::TryStopRoutine(m_stateUpdateRoutine); }

engine::Task LoadingScreenController::Ease() {
  while (true) {
    co_await engine::NextFrame();
    // From 0 towards 0.45, with speed 0.5 and a frame of 1/30 s, the first step is 0.45 / 60 =
    // 0.0075. Steps shrink as the gap closes.
    m_percentValue = engine::Lerp(m_percentValue, m_progress, engine::Time::Delta() * m_speed);
    ShowProgress(m_percentValue);
  }
}

void LoadingScreenController::ShowProgress(float progress) {
  // The cast cuts off the fraction: 0.999 shows as 99%, and 100% needs a full 1.
  m_percent->SetText(engine::Format("{0}%", static_cast<int>(progress * 100)));
  m_progressBar->SetValue(progress);
}

}  // namespace framework
