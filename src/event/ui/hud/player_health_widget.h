#pragma once

#include "engine/core/math.h"
#include "framework/ui/panels/ui_panel_data.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace engine {
class Animator;
class Image;
class Node;
class SignalBus;
}  // namespace engine

namespace gameplay {
class AbilityController;
class GameDataModel;
struct AbilityActivatedSignal;
struct PlayerHpChangedSignal;
}  // namespace gameplay

namespace event {

/// The event player's health bar. It grows with a raised maximum, and has badges for an extra life and for vampirism.
class PlayerHealthWidget final : public framework::UiAnimatedWidget {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;

 private:
  void OnWake() override;
  float HealthLeft() const;
  void OnPlayerHpChanged(const gameplay::PlayerHpChangedSignal& signal);
  void OnAbilityActivated(const gameplay::AbilityActivatedSignal& signal);
  void OnVampireHeal();
  void OnExtraLifeAdded();
  void OnLifeLost();

  engine::Ref<engine::Image> filledImage;
  engine::Ref<engine::Image> extraLifeIcon;
  /// Seconds in which the extra life pops in.
  float showDuration = 0;
  engine::Ref<engine::Animator> vampireAnimator;
  engine::Ref<engine::Image> vampireIcon;
  engine::Ref<engine::Node> scaleRoot;
  /// The bar's scale with a raised maximum, and the seconds it takes to get there.
  engine::Vec3 staminaScale{1};
  float staminaAnimDyration = 1;

  engine::Ref<gameplay::GameDataModel> gameDataModel;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<gameplay::AbilityController> abilityController;
};

}  // namespace event
