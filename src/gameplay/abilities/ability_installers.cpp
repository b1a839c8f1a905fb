/*
 * Binds the ability container and the controller for injection. The container is both bound, so
 * that others can resolve it, and queued, so that its own `Inject` passes dependencies on to the
 * abilities.
 */
#include "gameplay/abilities/ability_installers.h"

#include "engine/assets/fields.h"
#include "gameplay/abilities/ability_controller.h"

namespace gameplay {

void AbilitySettingsInstaller::Describe(engine::Fields& fields) { fields("abilityContainer", abilityContainer); }

void AbilitySettingsInstaller::InstallBindings(engine::Container& container) {
  container.BindInstance(abilityContainer);
  container.QueueForInject(abilityContainer.get());
}

void TestAbilityInstaller::InstallBindings(engine::Container& container) { container.Bind<AbilityController>(); }

}  // namespace gameplay
