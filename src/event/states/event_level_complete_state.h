#pragma once

#include "engine/core/ref.h"
#include "event/states/base_event_state.h"

namespace engine {
class SignalBus;
}

namespace framework {
class IAds;
}

namespace gameplay {
class CustomGameConfig;
}

namespace event {

/// An event level has been won: moves the event on, and shows the win panel until its reward has been paid.
class EventLevelCompleteState final : public BaseEventState {
 public:
  void Inject(engine::Container& container) override;

 private:
  void OnEnter() override;
  void OnStateComplete() override { LeaveFolded({this, &EventLevelCompleteState::LeaveForHub}); }
  void OnReturnToMenu() override;

  void ReportWin();
  void LeaveForHub();

  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<framework::IAds> ads;
  engine::Ref<gameplay::CustomGameConfig> customGameConfig;
};

}  // namespace event
