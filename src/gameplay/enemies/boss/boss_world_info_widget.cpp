#include "gameplay/enemies/boss/boss_world_info_widget.h"

#include "engine/animation/animator.h"
#include "engine/inject/container.h"
#include "engine/ui/image.h"
#include "gameplay/enemies/boss/boss_info_data_provider.h"

namespace gameplay {

using namespace engine;

void BossWorldInfoWidget::Describe(Fields& fields) {
  fields("healthRoot", healthRoot);
  fields("healthPrefab", healthPrefab);
  fields("healthAnimator", healthAnimator);
}

void BossWorldInfoWidget::Inject(Container& container) {
  signalBus = container.Resolve<SignalBus>();
  dataProvider = container.Resolve<BossInfoDataProvider>();
}

void BossWorldInfoWidget::OnWake() { signalBus->Subscribe(this, &BossWorldInfoWidget::ProcessBossChangeHealthSignal); }

void BossWorldInfoWidget::Show() {
  RegenerateHealthInfo(dataProvider->CurrentHealth(), dataProvider->TotalHealth());
  healthAnimator->SetTrigger("show_panel");
}

void BossWorldInfoWidget::Hide() {
  healthAnimator->SetTrigger("hide_panel");
  DestroyPips();
}

void BossWorldInfoWidget::RegenerateHealthInfo(int currentHealth, int totalHealth) {
  DestroyPips();
  for (int i = 0; i < totalHealth; ++i) healthObjects.emplace_back(Instantiate(*healthPrefab, healthRoot));
  LightPips(currentHealth);
}

void BossWorldInfoWidget::ProcessBossChangeHealthSignal(const BossChangeHealthSignal& signal) {
  healthAnimator->SetTrigger("bounce");
  if (signal.CurrentHealth < std::ssize(healthObjects)) LightPips(signal.CurrentHealth);
}

void BossWorldInfoWidget::LightPips(int count) {
  for (int i = 0; i < std::ssize(healthObjects); ++i) healthObjects[i]->SetEnabled(i < count);
}

void BossWorldInfoWidget::DestroyPips() {
  for (const Ref<Image>& pip : std::exchange(healthObjects, {})) pip->GetNode()->Destroy();
}

}  // namespace gameplay
