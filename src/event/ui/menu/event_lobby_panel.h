#pragma once

#include <string>

#include "flow/screens/skins/turning_image.h"
#include "framework/ui/panels/ui_panel.h"

namespace engine {
class Button;
class SignalBus;
}  // namespace engine

namespace flow {
struct EventAvailabilityChangedSignal;
}

namespace framework {
class StateManagerProxy;
}

namespace event {

class EventShowController;
class LevelEventData;

/// What the teaser and the map share: a start button, a turning backdrop, no settings corner, and giving way to the
/// end panel when the event's time runs out.
class EventLobbyPanel : public framework::UIPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowPanel(bool showInstance) override;

 protected:
  void OnWake() override;
  void OnEnable() override { backdrop.Start(this, SpinId()); }
  void OnDisable() override { backdrop.Stop(); }
  virtual void OnTimeOff();
  /// The id of the backdrop's tween.
  virtual std::string SpinId() const { return std::string(flow::TurningImage::kTweenId); }

  engine::Ref<engine::Button> startButton;

  engine::Ref<LevelEventData> levelEventData;
  engine::Ref<EventShowController> eventShowController;
  engine::Ref<framework::StateManagerProxy> stateManagerProxy;

 private:
  void OnAvailabilityChanged(const flow::EventAvailabilityChangedSignal& signal);

  flow::TurningImage backdrop;
  engine::Ref<engine::SignalBus> signalBus;
};

}  // namespace event
