#pragma once

#include "engine/inject/lifecycle.h"
#include "engine/inject/signal_bus.h"
#include "gameplay/signals/game_signals.h"

namespace gameplay {

class IPlayerHealth {
 public:
  virtual ~IPlayerHealth() = default;

  virtual void Revive() = 0;
  virtual float MaxHealth() const = 0;
  virtual float CurrentHealth() const = 0;
};

/// Decides what `PlayerGetDamageSignal` does to the player. Each level binds one kind of it.
class BasePlayerHealthController : public engine::Object, public IPlayerHealth, public engine::IInitializable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;

  void Revive() override;
  float MaxHealth() const override { return maxHp; }
  float CurrentHealth() const override { return currentHp; }
  int ExtraLife() const { return extraLife; }

 protected:
  virtual void UpdatedPercentHp() {}
  virtual void OnPlayerGetDamageSignal(const PlayerGetDamageSignal& signal) = 0;
  /// Records the cause and fires `PlayerDeathSignal`.
  void Die(DeathType cause);

  engine::Ref<engine::SignalBus> signalBus;
  float maxHp = 0;
  /// The maximum that the level started with.
  float baseMaxHp = 0;
  float currentHp = 0;
  /// Lives beside the present one.
  int extraLife = 0;
  bool isDead = false;
};

/// The health of the main mode: any damage kills.
class LevelPlayerHpController final : public BasePlayerHealthController {
 private:
  void OnPlayerGetDamageSignal(const PlayerGetDamageSignal& signal) override { Die(signal.DeathType); }
};

}  // namespace gameplay
