#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace framework {

/// Plays the splash screens, which are its node's children, if somebody initializes it; start-up waits for their end.
/// Its animator leaves the state "default" on the trigger "show", and comes back after one second at normal speed.
class SplashScreenController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Initialize();
  void DeInitialize();
  bool IsShow() const { return m_showScreensRoutine.IsRunning(); }

 private:
  engine::Task ShowScreens();

  /// In seconds.
  float m_screenTime = 2.5f;
  engine::Ref<engine::Animator> m_animator;
  engine::Routine m_showScreensRoutine;
};

}  // namespace framework
