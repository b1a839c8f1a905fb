/*
 * Turns calls without arguments, which a button can make, into uses of abilities. Each Test method
 * passes one fixed type to a shared search through the injected container. Inject must come first,
 * since the search dereferences that container.
 */
#pragma once

#include "engine/scene/component.h"
#include "gameplay/abilities/ability_controller.h"

namespace app {

/// For the buttons of a test scene: each uses the abilities of one type as a purchase would, limits included.
class TestAbility final : public engine::Component {
 public:
  void Inject(engine::Container& container) override {
    abilityContainer = container.Resolve<gameplay::AbilityContainer>();
  }

  void TestSmallHp() { Use(Type::SmallHp); }
  void TestVampirism() { Use(Type::DrillVampirism); }
  void TestDamage() { Use(Type::IncreaseDrillDamage); }
  void TestOverheat() { Use(Type::IncreasedOverheatTime); }
  void TestSpeed() { Use(Type::IncreasedHookSpeed); }
  void TestDistance() { Use(Type::IncreasedMaxDistanceHook); }
  void TestFreeze() { Use(Type::Freezing); }
  void TestFire() { Use(Type::Fire); }
  void TestImproveFire() { Use(Type::ImproveFire); }
  void TestLighting() { Use(Type::Lightning); }
  void TestSlowmo() { Use(Type::Slowmo); }
  void TestTurret() { Use(Type::Turret); }

 private:
  using Type = gameplay::EAbilityType;

  void Use(Type type) {
    // The search goes on after a match, so several abilities of one type are all used; if none has
    // the type, nothing happens.
    for (const auto& ability : abilityContainer->abilities) {
      if (ability->abilityType == type) ability->Use();
    }
  }

  engine::Ref<gameplay::AbilityContainer> abilityContainer;
};

}  // namespace app
