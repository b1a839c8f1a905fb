#pragma once

#include "engine/inject/lifecycle.h"
#include "gameplay/signals/game_signals.h"

namespace engine {
class SignalBus;
}

namespace gameplay {

/// Remembers the running boss fight for widgets that appear in the middle of it. Health is counted in stages.
class BossInfoDataProvider final : public engine::Object, public engine::IInitializable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;

  int CurrentHealth() const { return currentHealth; }
  int TotalHealth() const { return totalHealth; }

  bool IsBossLevel = false;

 private:
  void OnBossChangeHealth(const BossChangeHealthSignal& signal) { currentHealth = signal.CurrentHealth; }
  void OnActiveBossInfo(const ActiveBossInfoSignal& signal);

  engine::Ref<engine::SignalBus> signalBus;
  int currentHealth = 0;
  int totalHealth = 0;
};

}  // namespace gameplay
