#pragma once

#include "engine/scene/component.h"
#include "gameplay/enemies/boss/boss_pips.h"

namespace engine {
class Animator;
class SignalBus;
}  // namespace engine

namespace gameplay {
class BossInfoDataProvider;
struct ActiveBossInfoSignal;
struct BossChangeHealthSignal;
}  // namespace gameplay

namespace flow {

/// One pip for each stage of the boss that is being fought. Its HUD calls `Show` and `Hide` from its own.
class BossInfoWidget final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Shows the pips if a fight is going on.
  void Show();
  /// Also forgets the fight, until a boss announces itself again.
  void Hide();

 private:
  void OnWake() override;
  void ProcessActiveBossInfoSignal(const gameplay::ActiveBossInfoSignal& signal);
  void ProcessBossChangeHealthSignal(const gameplay::BossChangeHealthSignal& signal);

  void SetBossLevel(bool isBoss);
  void Present(int currentHealth, int totalHealth);
  void ShowRoot() { SetShowed(true); }
  void HideRoot() { SetShowed(false); }
  void SetShowed(bool showed);

  gameplay::BossPips pips;
  engine::Ref<engine::Animator> rootAnimator;
  bool isBossLevel = false;
  bool isShowed = false;

  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<gameplay::BossInfoDataProvider> dataProvider;
};

}  // namespace flow
