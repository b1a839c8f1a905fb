#include "framework/modules/loading/splash_screen_controller.h"

#include "engine/animation/animator.h"
#include "framework/core/util/behaviour_extension.h"

namespace framework {

void SplashScreenController::Describe(engine::Fields& fields) {
  fields("m_screenTime", m_screenTime);
  fields("m_animator", m_animator);
}

void SplashScreenController::Initialize() {
  GetNode()->SetActive(true);
  m_showScreensRoutine = StartWhileActive(ShowScreens());
}

void SplashScreenController::DeInitialize() {
  BehaviourExtension::TryStopRoutine(m_showScreensRoutine);
  GetNode()->SetActive(false);
}

engine::Task SplashScreenController::ShowScreens() {
  m_animator->speed = 1 / m_screenTime;
  m_animator->SetTrigger("show");
  // By then the animator has taken the trigger, wherever in the frame it was set.
  co_await BehaviourExtension::EndOfNextFrame();
  while (!m_animator->IsInState("default")) co_await engine::NextFrame();
}

}  // namespace framework
