#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class SignalBus;
class Text;
}  // namespace engine

namespace gameplay {
class GameDataModel;
struct EventStepStartedSignal;
}  // namespace gameplay

namespace event {

/// Announces each wave by its number. Shop visits are neither announced nor counted.
class WaveInfoWidget final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void Show(int index);
  void Hide();

 private:
  void OnWake() override;
  void OnStepStarted(const gameplay::EventStepStartedSignal& signal);
  void AnnounceRunningWave();

  engine::Ref<engine::Animator> rootAnimator;
  engine::Ref<engine::Text> titleText;
  /// A term, with a placeholder for the number.
  std::string titleFormat;

  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<gameplay::GameDataModel> gameDataModel;
};

}  // namespace event
