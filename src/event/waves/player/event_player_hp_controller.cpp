/*
 * Keeps the player's hit points, maximum and extra lives, and changes them in answer to signals.
 * Inject reads the maximum from the event's configuration and Initialize fills the hit points from
 * it, so Inject has to come first. Damage and healing both end in UpdatedPercentHp, which reports
 * the new value.
 */
#include "event/waves/player/event_player_hp_controller.h"

#include <limits>

#include "engine/inject/container.h"
#include "event/scheduling/event_config.h"
#include "gameplay/player/camera_controller.h"

namespace event {

void EventPlayerHpController::Inject(engine::Container& container) {
  BasePlayerHealthController::Inject(container);
  cameraController = container.Resolve<gameplay::CameraController>();
  maxHp = static_cast<float>(container.Resolve<EventConfig>()->eventPlayerHealth);
}

void EventPlayerHpController::Initialize() {
  BasePlayerHealthController::Initialize();
  // baseMaxHp keeps the starting maximum while maxHp can grow, so a percentage heal can refer to
  // either.
  baseMaxHp = currentHp = maxHp;
  signalBus->Subscribe(this, &EventPlayerHpController::OnAddHpToPlayer);
  signalBus->Subscribe(this, &EventPlayerHpController::OnIncreaseMaxHp);
  signalBus->Subscribe<gameplay::AddExtraLifeSignal>(this, &EventPlayerHpController::OnAddExtraLife);
  signalBus->Subscribe(this, &EventPlayerHpController::OnAddPercentHpToPlayer);
}

void EventPlayerHpController::Revive() {
  currentHp = maxHp;
  BasePlayerHealthController::Revive();
}

void EventPlayerHpController::OnPlayerGetDamageSignal(const gameplay::PlayerGetDamageSignal& signal) {
  currentHp -= static_cast<float>(signal.DamageAmount);
  if (currentHp > 0) cameraController->ShakeWithVignette();
  // What is left of the blow is taken from the next life.
  while (currentHp <= 0 && extraLife > 0) {
    --extraLife;
    // With 30 hit points, a maximum of 100, two lives and a blow of 150, the value goes from -120
    // to -20 to 80: both lives are spent and the player survives.
    currentHp += maxHp;
    signalBus->TryFire<gameplay::PlayerLifeLostSignal>();
  }
  if (currentHp <= 0) {
    currentHp = 0;
    Die(signal.DeathType);
  }
  UpdatedPercentHp();
}

void EventPlayerHpController::UpdatedPercentHp() {
  if (engine::Approximately(maxHp, 0)) return;
  // Clamped as a double, which holds the largest int exactly, because converting a larger value to
  // int is undefined. The fraction is cut off, so 0.4 hit points are reported as 0 while the
  // player still lives.
  const auto whole = static_cast<int>(std::min<double>(currentHp, std::numeric_limits<int>::max()));
  signalBus->TryFire(gameplay::PlayerHpChangedSignal{.CurrentHp = whole, .PercentHp = currentHp / maxHp});
}

void EventPlayerHpController::OnAddPercentHpToPlayer(const gameplay::AddPercentHpToPlayer& signal) {
  Heal(signal.Percent * (signal.ForBase ? baseMaxHp : maxHp));
}

void EventPlayerHpController::OnIncreaseMaxHp(const gameplay::IncreaseMaxHpSignal& signal) {
  // The maximum grows first, or Heal would clamp to the old one: 90 of 100 raised by 50 becomes
  // 140 of 150.
  maxHp += signal.AddAmountHp;
  Heal(signal.AddAmountHp);
}

void EventPlayerHpController::Heal(float amount) {
  currentHp = std::min(currentHp + amount, maxHp);
  UpdatedPercentHp();
}

}  // namespace event
