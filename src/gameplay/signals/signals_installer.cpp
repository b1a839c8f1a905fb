/*
 * Declares the signal types of the game on the container that it is given, first the general ones
 * and then those of the abilities. Each record in `game_signals.h` has its line in one of the two
 * methods, so a new record needs a line here as well. No declaration uses the result of another.
 */
#include "gameplay/signals/signals_installer.h"

#include "gameplay/signals/custom_coins_awaiter.h"
#include "gameplay/signals/game_signals.h"

namespace gameplay {

void SignalsInstaller::InstallBindings(engine::Container& container) {
  container.DeclareSignal<NpcInitializedSignal>();
  container.DeclareSignal<NpcEliminatedSignal>();
  container.DeclareSignal<RevivePlayerSignal>();
  container.DeclareSignal<DrillOverheatProgressSignal>();
  container.DeclareSignal<RoomChangedSignal>();
  container.DeclareSignal<PlayerDeathSignal>();
  container.DeclareSignal<HitFloorSignal>();
  container.DeclareSignal<HookBossSignal>();
  container.DeclareSignal<BossChangeStageSignal>();
  container.DeclareSignal<DeathNpcSignal>();
  container.DeclareSignal<LevelCompletedSignal>();
  container.DeclareSignal<BossChangeHealthSignal>();
  container.DeclareSignal<ActiveBossInfoSignal>();
  container.DeclareSignal<PlayerGetDamageSignal>();
  container.DeclareSignal<PlayerHpChangedSignal>();
  container.DeclareSignal<EventStepCompletedSignal>();
  container.DeclareSignal<EventStepStartedSignal>();
  container.DeclareSignal<PlayerLifeLostSignal>();
  // The one type here that comes from its own header. It is declared by its own type, apart from
  // the `CoinsAwaiter` that it derives from.
  container.DeclareSignal<CustomCoinsAwaiter>();
  container.DeclareSignal<NpcExplosionSignal>();
  // Without this call none of the ability signals would be declared, since nothing else calls the
  // private helper.
  AbilitiesSignals(container);
}

// Static, as it needs nothing but the container; given the same one, it adds to the same set of
// declarations.
void SignalsInstaller::AbilitiesSignals(engine::Container& container) {
  container.DeclareSignal<AbilityActivatedSignal>();
  container.DeclareSignal<AddHpToPlayerSignal>();
  container.DeclareSignal<IncreaseMaxHpSignal>();
  container.DeclareSignal<AddExtraLifeSignal>();
  container.DeclareSignal<AddPercentHpToPlayer>();
  container.DeclareSignal<ShowUpgradeVFXSignal>();
  container.DeclareSignal<AddTurretSignal>();
  container.DeclareSignal<ImproveTurretSignal>();
}

}  // namespace gameplay
