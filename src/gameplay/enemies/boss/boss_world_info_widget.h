#pragma once

#include "engine/scene/component.h"
#include "gameplay/enemies/boss/boss_pips.h"
#include "gameplay/signals/game_signals.h"

namespace engine {
class SignalBus;
}  // namespace engine

namespace gameplay {

class BossInfoDataProvider;

/// The pips over a boss's head: one for each stage, lit for those that it has left.
class BossWorldInfoWidget final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void Show();
  void Hide();
  void RegenerateHealthInfo(int currentHealth, int totalHealth);

 private:
  void OnWake() override;
  void ProcessBossChangeHealthSignal(const BossChangeHealthSignal& signal);

  BossPips pips;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<BossInfoDataProvider> dataProvider;
};

}  // namespace gameplay
