/*
 * Keeps the boss's health pips in step with the fight. Signals and the HUD's Show both lead to
 * Present, which rebuilds the pips or hides the root. The fight flag is shared with the data
 * provider, while isShowed filters out repeated animator triggers.
 */
#include "flow/screens/hud/boss_info_widget.h"

#include "engine/animation/animator.h"
#include "engine/inject/container.h"
#include "gameplay/enemies/boss/boss_info_data_provider.h"

namespace flow {

void BossInfoWidget::Describe(engine::Fields& fields) {
  pips.Describe(fields);
  fields("rootAnimator", rootAnimator);
}

void BossInfoWidget::Inject(engine::Container& container) {
  signalBus = container.Resolve<engine::SignalBus>();
  dataProvider = container.Resolve<gameplay::BossInfoDataProvider>();
}

void BossInfoWidget::OnWake() {
  signalBus->Subscribe(this, &BossInfoWidget::ProcessBossChangeHealthSignal);
  signalBus->Subscribe(this, &BossInfoWidget::ProcessActiveBossInfoSignal);
  // Takes over a fight announced before this widget woke.
  isBossLevel = dataProvider->IsBossLevel;
}

void BossInfoWidget::Show() { Present(dataProvider->CurrentHealth(), dataProvider->TotalHealth()); }

void BossInfoWidget::Hide() {
  // Goes first, while the pips are still there to take the hide trigger.
  HideRoot();
  pips.Clear();
  SetBossLevel(false);
}

void BossInfoWidget::ProcessActiveBossInfoSignal(const gameplay::ActiveBossInfoSignal& signal) {
  // Present reads this flag, so it has to be set before; an inactive signal therefore hides the
  // widget.
  SetBossLevel(signal.Active);
  Present(signal.CurrentHealth, signal.TotalHealth);
}

void BossInfoWidget::ProcessBossChangeHealthSignal(const gameplay::BossChangeHealthSignal& signal) {
  pips.OnHealthChanged(signal.CurrentHealth);
}

// Writes the provider too, so that a widget that wakes later reads the same state.
void BossInfoWidget::SetBossLevel(bool isBoss) { isBossLevel = dataProvider->IsBossLevel = isBoss; }

void BossInfoWidget::Present(int currentHealth, int totalHealth) {
  if (!isBossLevel) return HideRoot();
  // The pips are rebuilt before ShowRoot, whose trigger goes to them as well.
  pips.Regenerate(currentHealth, totalHealth);
  ShowRoot();
}

void BossInfoWidget::SetShowed(bool showed) {
  // Stores the new state and compares the old one, so hiding a hidden widget sets no trigger.
  if (std::exchange(isShowed, showed) == showed) return;
  const char* trigger = showed ? "show_panel" : "hide_panel";
  pips.SetTrigger(trigger);
  rootAnimator->SetTrigger(trigger);
}

}  // namespace flow
