/*
 * Passes each damage signal to the derived class's handler, which decides whether the shared death
 * routine runs. Injection has to come before initialization, which subscribes through the injected
 * bus.
 */
#include "gameplay/player/player_health.h"

#include "engine/inject/container.h"

namespace gameplay {

void BasePlayerHealthController::Inject(engine::Container& container) {
  signalBus = container.Resolve<engine::SignalBus>();
}

void BasePlayerHealthController::Initialize() {
  signalBus->Subscribe(this, &BasePlayerHealthController::OnPlayerGetDamageSignal);
}

void BasePlayerHealthController::Revive() {
  isDead = false;
  // The hook does nothing unless a derived class overrides it; this base leaves the health values
  // as they are.
  UpdatedPercentHp();
}

void BasePlayerHealthController::Die(DeathType cause) {
  isDead = true;
  // Recorded before the signal is fired, so that its listeners already find the cause of this
  // death.
  DeathDataProvider::SetDeathType(cause);
  signalBus->TryFire<PlayerDeathSignal>();
}

}  // namespace gameplay
