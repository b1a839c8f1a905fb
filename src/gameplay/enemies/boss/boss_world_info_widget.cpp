/*
 * Connects a row of pips to the boss fight. Show builds the row from the counts stored in
 * BossInfoDataProvider, and health signals update it from then on.
 */
#include "gameplay/enemies/boss/boss_world_info_widget.h"

#include "engine/inject/container.h"
#include "gameplay/enemies/boss/boss_info_data_provider.h"

namespace gameplay {

using namespace engine;

void BossWorldInfoWidget::Describe(Fields& fields) { pips.Describe(fields); }

void BossWorldInfoWidget::Inject(Container& container) {
  signalBus = container.Resolve<SignalBus>();
  dataProvider = container.Resolve<BossInfoDataProvider>();
}

void BossWorldInfoWidget::OnWake() { signalBus->Subscribe(this, &BossWorldInfoWidget::ProcessBossChangeHealthSignal); }

void BossWorldInfoWidget::Show() {
  // The counts are fetched here because the signal that announced them may have passed before the
  // widget woke.
  RegenerateHealthInfo(dataProvider->CurrentHealth(), dataProvider->TotalHealth());
  pips.SetTrigger("show_panel");
}

void BossWorldInfoWidget::Hide() {
  pips.SetTrigger("hide_panel");
  // The pips go at once, without waiting for the hiding animation to play.
  pips.Clear();
}

void BossWorldInfoWidget::RegenerateHealthInfo(int currentHealth, int totalHealth) {
  pips.Regenerate(currentHealth, totalHealth);
}

void BossWorldInfoWidget::ProcessBossChangeHealthSignal(const BossChangeHealthSignal& signal) {
  pips.OnHealthChanged(signal.CurrentHealth);
}

}  // namespace gameplay
