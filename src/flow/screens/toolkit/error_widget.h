#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine

namespace flow {

/// A toast that shows a message for a second and a half of scaled time. Each message schedules its own end, so the
/// first of two takes the toast down.
class ErrorWidget final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The message is shown as it is: translate it first.
  void ShowError(std::string message) { Start(Show(std::move(message))); }

  /// For listeners that block their input meanwhile. This `OnStart` hides the component's start callback.
  engine::Event<> OnStart;
  engine::Event<> OnEnd;

 private:
  void OnWake() override;
  engine::Task Show(std::string message);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Text> errorText;
  engine::Ref<engine::Node> errorBG;
  /// Rebuilt one a frame, innermost first.
  std::vector<engine::Ref<engine::RectTransform>> updateRTs;
};

}  // namespace flow
