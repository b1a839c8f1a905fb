#pragma once

#include <chrono>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/inject/lifecycle.h"
#include "flow/states/event_link.h"

namespace engine {
class SignalBus;
}

namespace framework {
class UIManager;
}

namespace event {

class EventConfig;
class LevelEventData;

using TimeSpan = std::chrono::milliseconds;
using flow::EventAvailabilityChangedSignal;

/// Decides at start-up whether this session offers the event, starts it after a delay, and stops it when its time is
/// up. It fires `EventAvailabilityChangedSignal` at both ends of a run.
class EventShowController final : public engine::Object,
                                  public flow::IEventOffer,
                                  public engine::IInitializable,
                                  public engine::ITickable,
                                  public engine::IDisposable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  bool EventAvailable() const override;
  engine::UtcTime EndEventTime() const;
  bool TryShowPreviewPanel(bool fromMenu) override;
  /// As in "26:03:04". A time that has run out reads "0:00:00".
  static std::string GetFormattedTime(TimeSpan time);

  /// Whether any reward is still unclaimed.
  bool HasReward() const;
  bool HasReward(std::string& resultId) const;
  /// The id of the first unclaimed reward, or empty.
  std::string GetCurrentReward() const;

  /// Goes back to the first level once all are won. The run itself goes on.
  void EndEvent();
  /// Starts a run now, in place of one that is running or pending.
  void ForceStartEvent();
  void StopEvent();

  /// Raised with the time that is left in every frame of a run, the last one included.
  engine::Event<TimeSpan> OnEventTimeChanged;

 private:
  void TryStartEvent();
  bool IsOfferSession() const;
  void StartAfterDelay();
  void StartEvent();

  engine::Ref<EventConfig> levelEventConfig;
  engine::Ref<LevelEventData> levelEventData;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<framework::UIManager> uiManager;
};

}  // namespace event
