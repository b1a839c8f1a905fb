/*
 * Copies the figures of a boss fight out of two signals, so that they can be read at any later
 * time. Inject has to run before Initialize, which subscribes through the bus.
 */
#include "gameplay/enemies/boss/boss_info_data_provider.h"

#include "engine/inject/container.h"

namespace gameplay {

void BossInfoDataProvider::Inject(engine::Container& container) { signalBus = container.Resolve<engine::SignalBus>(); }

void BossInfoDataProvider::Initialize() {
  signalBus->Subscribe(this, &BossInfoDataProvider::OnBossChangeHealth);
  signalBus->Subscribe(this, &BossInfoDataProvider::OnActiveBossInfo);
}

void BossInfoDataProvider::OnActiveBossInfo(const ActiveBossInfoSignal& signal) {
  IsBossLevel = signal.Active;
  totalHealth = signal.TotalHealth;
  currentHealth = signal.CurrentHealth;
}

}  // namespace gameplay
