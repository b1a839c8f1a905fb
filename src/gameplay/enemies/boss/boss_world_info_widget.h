#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "gameplay/signals/game_signals.h"

namespace engine {
class Animator;
class Image;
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
  void LightPips(int count);
  void DestroyPips();

  engine::Ref<engine::Node> healthRoot;
  engine::TemplateOf<engine::Image> healthPrefab;
  engine::Ref<engine::Animator> healthAnimator;

  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<BossInfoDataProvider> dataProvider;
  std::vector<engine::Ref<engine::Image>> healthObjects;
};

}  // namespace gameplay
