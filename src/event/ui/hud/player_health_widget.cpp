/*
 * Keeps the health bar, its size and its two badges in step with the player. ShowWidget sets the
 * starting picture from the current level and abilities; after that, signals subscribed to in
 * OnWake each update one part. The bar's fill therefore has two sources, HealthLeft on showing and
 * the health signal later, and both must use the same scale.
 */
#include "event/ui/hud/player_health_widget.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "event/waves/event_level_controller.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/abilities/ability_type.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/player/player_health.h"
#include "gameplay/signals/game_signals.h"

namespace event {

using gameplay::EAbilityType;

void PlayerHealthWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidget::Describe(fields);
  fields("filledImage", filledImage);
  fields("extraLifeIcon", extraLifeIcon);
  fields("showDuration", showDuration);
  fields("vampireAnimator", vampireAnimator);
  fields("vampireIcon", vampireIcon);
  fields("scaleRoot", scaleRoot);
  fields("staminaScale", staminaScale);
  fields("staminaAnimDyration", staminaAnimDyration);
}

void PlayerHealthWidget::Inject(engine::Container& container) {
  UiAnimatedWidget::Inject(container);
  gameDataModel = container.Resolve<gameplay::GameDataModel>();
  signalBus = container.Resolve<engine::SignalBus>();
  abilityController = container.Resolve<gameplay::AbilityController>();
}

void PlayerHealthWidget::OnWake() {
  signalBus->Subscribe(this, &PlayerHealthWidget::OnPlayerHpChanged);
  signalBus->Subscribe(this, &PlayerHealthWidget::OnAbilityActivated);
  // These handlers take no argument from which the signal type could be deduced, so it is spelled
  // out.
  signalBus->Subscribe<gameplay::AddPercentHpToPlayer>(this, &PlayerHealthWidget::OnVampireHeal);
  signalBus->Subscribe<gameplay::AddExtraLifeSignal>(this, &PlayerHealthWidget::OnExtraLifeAdded);
  signalBus->Subscribe<gameplay::PlayerLifeLostSignal>(this, &PlayerHealthWidget::OnLifeLost);
  extraLifeIcon->SetEnabled(false);
  vampireAnimator->SetEnabled(false);
  vampireIcon->SetEnabled(false);
}

void PlayerHealthWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidget::ShowWidget(widgetData, immediate);
  const bool raised = abilityController->IsAbilityActivated(EAbilityType::IncreaseMaxHp);
  // A maximum raised before the widget appears is applied without animation. Otherwise the scale
  // goes back to 1, which undoes the growth left from an earlier showing.
  scaleRoot->SetLocalScale(raised ? staminaScale : engine::Vec3(1));
  extraLifeIcon->SetEnabled(false);
  vampireIcon->SetEnabled(false);
  filledImage->fillAmount = HealthLeft();
}

float PlayerHealthWidget::HealthLeft() const {
  const EventLevelController* level = EventLevelController::Current(*gameDataModel);
  const gameplay::IPlayerHealth* health = level ? level->PlayerHpController() : nullptr;
  // With no level, no health controller or a maximum of zero the bar counts as full, and the zero
  // never reaches the division.
  return health && health->MaxHealth() != 0 ? health->CurrentHealth() / health->MaxHealth() : 1;
}

void PlayerHealthWidget::OnPlayerHpChanged(const gameplay::PlayerHpChangedSignal& signal) {
  // Used as the fill directly, so despite its name PercentHp has to be a fraction like the result
  // of HealthLeft: 0.5 for half, not 50.
  filledImage->fillAmount = signal.PercentHp;
}

void PlayerHealthWidget::OnAbilityActivated(const gameplay::AbilityActivatedSignal& signal) {
  if (signal.AbilityType == EAbilityType::IncreaseMaxHp) {
    // Reaches the same scale that ShowWidget sets at once, but animated, because here the widget
    // may already be on screen.
    engine::tween::Scale(this, scaleRoot, staminaScale, staminaAnimDyration);
  } else if (signal.AbilityType == EAbilityType::DrillVampirism) {
    // The animator is off from OnWake until the ability is gained; the bounce in OnVampireHeal
    // relies on it running.
    vampireAnimator->SetEnabled(true);
    vampireIcon->SetEnabled(true);
  }
}

void PlayerHealthWidget::OnVampireHeal() { vampireAnimator->SetTrigger("play_bounce"); }

void PlayerHealthWidget::OnExtraLifeAdded() {
  engine::Node* icon = extraLifeIcon->GetNode();
  // Shrunk to nothing before the image is enabled, so the icon does not flash at full size ahead
  // of the pop.
  icon->SetLocalScale(engine::Vec3(0));
  extraLifeIcon->SetEnabled(true);
  // Tagged with the icon so that OnLifeLost can stop this tween alone and leave the bar's own
  // scaling running.
  engine::tween::Scale(this, icon, engine::Vec3(1), showDuration)
      .Eased(engine::Ease::InBounce)
      .Tagged(extraLifeIcon.Get());
}

void PlayerHealthWidget::OnLifeLost() {
  extraLifeIcon->SetEnabled(false);
  // The life may be lost while the icon is still popping in. Whatever scale the tween stops at
  // does not matter, since OnExtraLifeAdded starts again from zero.
  engine::tween::KillAll(extraLifeIcon.Get());
}

}  // namespace event
