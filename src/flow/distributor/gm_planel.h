#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace flow {

/// The testers' panel, which `NativeAdManger::OpenGM` switches on.
class GMPlanel final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Given a level number from 1 up, flips the no-ads flag and closes. It changes no level.
  void SkipLevel();
  /// Deletes everything that is saved, and closes.
  void CleanUp();
  // These two have no effect.
  void AddCoin() {}
  void chagneStart() {}

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Close();

  engine::Ref<engine::InputField> level;
  engine::Ref<engine::InputField> start;
  engine::Ref<engine::Button> skipLevelButton;
  engine::Ref<engine::Button> cleanUpButton;
};

}  // namespace flow
