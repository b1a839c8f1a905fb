#include "flow/screens/hud/boss_info_widget.h"

#include "engine/animation/animator.h"
#include "engine/inject/container.h"
#include "engine/ui/image.h"
#include "gameplay/enemies/boss/boss_info_data_provider.h"

namespace flow {

void BossInfoWidget::Describe(engine::Fields& fields) {
  fields("healthRoot", healthRoot);
  fields("healthPrefab", healthPrefab);
  fields("healthAnimator", healthAnimator);
  fields("rootAnimator", rootAnimator);
}

void BossInfoWidget::Inject(engine::Container& container) {
  signalBus = container.Resolve<engine::SignalBus>();
  dataProvider = container.Resolve<gameplay::BossInfoDataProvider>();
}

void BossInfoWidget::OnWake() {
  signalBus->Subscribe(this, &BossInfoWidget::ProcessBossChangeHealthSignal);
  signalBus->Subscribe(this, &BossInfoWidget::ProcessActiveBossInfoSignal);
  isBossLevel = dataProvider->IsBossLevel;
}

void BossInfoWidget::Show() { Present(dataProvider->CurrentHealth(), dataProvider->TotalHealth()); }

void BossInfoWidget::Hide() {
  HideRoot();
  ClearPips();
  SetBossLevel(false);
}

void BossInfoWidget::ProcessActiveBossInfoSignal(const gameplay::ActiveBossInfoSignal& signal) {
  SetBossLevel(signal.Active);
  Present(signal.CurrentHealth, signal.TotalHealth);
}

void BossInfoWidget::ProcessBossChangeHealthSignal(const gameplay::BossChangeHealthSignal& signal) {
  healthAnimator->SetTrigger("bounce");
  if (signal.CurrentHealth < std::ssize(healthObjects)) LightPips(signal.CurrentHealth);
}

void BossInfoWidget::SetBossLevel(bool isBoss) { isBossLevel = dataProvider->IsBossLevel = isBoss; }

void BossInfoWidget::Present(int currentHealth, int totalHealth) {
  if (!isBossLevel) return HideRoot();
  RegenerateHealthInfo(currentHealth, totalHealth);
  ShowRoot();
}

void BossInfoWidget::RegenerateHealthInfo(int currentHealth, int totalHealth) {
  ClearPips();
  for (int i = 0; i < totalHealth; ++i) healthObjects.emplace_back(engine::Instantiate(*healthPrefab, healthRoot));
  LightPips(currentHealth);
}

void BossInfoWidget::LightPips(int currentHealth) {
  for (int i = 0; i < std::ssize(healthObjects); ++i) healthObjects[i]->SetEnabled(i < currentHealth);
}

void BossInfoWidget::ClearPips() {
  for (engine::Image* pip : std::exchange(healthObjects, {})) pip->GetNode()->DestroyImmediate();
}

void BossInfoWidget::SetShowed(bool showed) {
  if (std::exchange(isShowed, showed) == showed) return;
  for (engine::Animator* animator : {healthAnimator, rootAnimator}) {
    animator->SetTrigger(showed ? "show_panel" : "hide_panel");
  }
}

}  // namespace flow
