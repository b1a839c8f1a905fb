#pragma once

#include "engine/scene/component.h"

namespace engine {
class SignalBus;
}

namespace framework {
class IAnalytics;
}

namespace gameplay {

class IBaseLevelView {
 public:
  virtual ~IBaseLevelView() = default;

  virtual void StartLevel() = 0;
  virtual void StopLevel() = 0;
  /// Called whenever the player is put at its start.
  virtual void Init() = 0;
  virtual void ResetProgress() = 0;
  virtual void Revive() = 0;
};

/// The component that stands for what a level scene holds: rooms in the main mode, waves in the event.
class BaseLevelView : public engine::Component, public IBaseLevelView {
 public:
  void Inject(engine::Container& container) override;
  void OnDrawGizmos() final { DrawGizmos(); }

 protected:
  virtual void DrawGizmos() {}

  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<framework::IAnalytics> analytics;
};

}  // namespace gameplay
