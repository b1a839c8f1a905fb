/*
 * Tests abilities from their JSON settings to the signals they send and the values they change.
 * Each test calls `Install` first, which writes the settings and binds signals, abilities and
 * controller into a container of its own. After that it uses abilities by type and checks what the
 * bus has carried or what the abilities report.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/abilities/elemental_abilities.h"
#include "gameplay/abilities/upgrade_abilities.h"
#include "gameplay/signals/game_signals.h"
#include "gameplay/signals/signals_installer.h"
#include "support/gameplay_test.h"

namespace gameplay {
namespace {

using enum EAbilityType;
using testing::ElementsAre;

class AbilitiesTest : public testing_support::GameplayTest {
 protected:
  /// `list` is the JSON of the abilities, without its brackets.
  void Install(const std::string& list) {
    WriteContent("configs/Test.json", R"({"$type": "AbilitySettingsInstaller",
      "abilityContainer": {"$type": "AbilityContainer", "abilities": [)" +
                                          list + "]}}");
    SignalsInstaller().InstallBindings(container);
    engine::Assets::Require<engine::AssetInstaller>("Test")->InstallBindings(container);
    container.Bind<AbilityController>();
    // Everything is bound by now, so whatever is created here finds its signals and settings.
    container.ResolveRoots();
    abilities = container.Resolve<AbilityController>();
    bus = container.Resolve<engine::SignalBus>();
  }

  // The type must be among the installed abilities, since the result of `GetAbility` is used
  // unchecked. The answer tells whether the use was allowed.
  bool Use(EAbilityType type) { return abilities->GetAbility(type)->Use(); }

  // Declared before the references below, so it is destroyed after them.
  engine::Container container;
  engine::Ref<AbilityController> abilities;
  engine::Ref<engine::SignalBus> bus;
};

TEST_F(AbilitiesTest, AUseIsAnnouncedBeforeItsEffectAndOnlyUpToTheLimit) {
  Install(R"({"$type": "AddHpAbility", "abilityType": "SmallHp", "canUseAmountTime": 1, "addHpCount": 25,
              "descriptionFormat": "+{0} health"})");
  std::vector<float> heard;
  // Both handlers write to one list to show the order: 0 stands for the announcement, the amount
  // of health for the effect.
  bus->Subscribe<AbilityActivatedSignal>(&container, [&] { heard.push_back(0); });
  bus->Subscribe<AddHpToPlayerSignal>(&container, [&](const auto& signal) { heard.push_back(signal.AddAmountHp); });
  EXPECT_TRUE(Use(SmallHp));
  EXPECT_FALSE(Use(SmallHp));
  abilities->GetAbility(SmallHp)->ForceUse();
  // The first use gives 0 and 25, and the refused one gives nothing. `ForceUse` goes past the
  // limit but adds just the announcement, not a second 25.
  EXPECT_THAT(heard, ElementsAre(0, 25, 0));
  EXPECT_EQ(abilities->GetAbility(SmallHp)->GetDescription(), "+25 health");
}

TEST_F(AbilitiesTest, TheShopOffersOnlyWhatIsDueAndWhoseParentIsActive) {
  WriteContent("configs/Slow.json", R"({"$type": "SlowmoAbility", "canUseAmountTime": 1, "decreasePercent": 0.5})");
  // An entry can be the name of a config, here the one written above, or the ability itself.
  Install(R"("Slow",
    {"$type": "ImproveSlowmoAbility", "canUseAmountTime": 1, "parentAbilityType": "Slow", "additiveDecreasePercent": 0.6},
    {"$type": "ExplosionEnemyAbility", "useType": "No_Limited", "showAfterIteration": 2})");
  const auto offer = [&](int visit) {
    std::vector<EAbilityType> types;
    for (const auto& ability : abilities->GetAllAvailableAbilities(visit)) types.push_back(ability->abilityType);
    return types;
  };
  // The improvement is held back because its parent is not active yet, and the explosion because
  // it is due from visit 2.
  EXPECT_THAT(offer(0), ElementsAre(Slowmo));
  EXPECT_FALSE(Use(ImproveSlowmo));
  Use(Slowmo);
  // Slowmo has spent its one use and drops out, but being active it now lets its improvement in.
  EXPECT_THAT(offer(2), ElementsAre(ImproveSlowmo, ExplosiveEnemy));

  const auto* slowmo = abilities->GetAbility<SlowmoAbility>(Slowmo);
  EXPECT_FLOAT_EQ(slowmo->Percent(), 0.5f);
  Use(ImproveSlowmo);
  // The decreases of 0.5 and 0.6 add up to more than the whole. The result is held just above zero
  // instead of reaching it or going below.
  EXPECT_GT(slowmo->Percent(), 0);
  EXPECT_LT(slowmo->Percent(), 0.001f);
}

TEST_F(AbilitiesTest, ImprovementsAddToTheirElementAndNeverStopTheBurnClock) {
  Install(R"(
    {"$type": "FireAbility", "abilityType": "Fire", "mainDamage": 10, "damageFrequency": 0.5},
    {"$type": "FireAbility", "abilityType": "ImproveFire", "useType": "No_Limited", "mainDamage": 5, "damageFrequency": 0.5},
    {"$type": "FreezeAbility", "radius": 2, "decreaseSpeedPercent": 0.5, "time": 1},
    {"$type": "FreezeImproveAbility", "useType": "No_Limited", "additiveRadiusPercent": 0.5,
     "decreaseSpeedPercent": 0.75, "additiveTime": 2})");
  const auto* fire = abilities->GetAbility<FireAbility>(Fire);
  const auto* freeze = abilities->GetAbility<FreezeAbility>(Freezing);
  const auto values = [&] {
    return std::vector{fire->MainDamage(), freeze->Radius(), freeze->AnimationSpeedPercent(), freeze->Time()};
  };
  EXPECT_THAT(values(), ElementsAre(10, 2, 0.5f, 1));
  Use(ImproveFire);
  Use(ImproveFreezing);
  // Damage is 10 + 5, radius 2 * 1.5 and time 1 + 2. The speed is 1 - 0.75 = 0.25: the
  // improvement's decrease replaces the first one, as 0.5 and 0.75 together would go below zero.
  EXPECT_THAT(values(), ElementsAre(15, 3, 0.25f, 3));
  // Both frequencies are 0.5, so taking one from the other would leave 0.
  EXPECT_GT(fire->DamageFrequency(), 0);
  // The ability exists but is of another class, which gives null and not a wrong cast.
  EXPECT_EQ(abilities->GetAbility<FreezeAbility>(Fire), nullptr);
}

TEST_F(AbilitiesTest, VampirismAndPercentagesLastUntilTheReset) {
  Install(R"({"$type": "DrillVampirismAbility", "canUseAmountTime": 1, "increaseValuePercent": 50},
    {"$type": "IncreasePercentValueAbility", "abilityType": "IncreaseDrillDamage", "useType": "No_Limited",
     "increaseValuePercent": 20})");
  float healed = 0;
  bus->Subscribe<AddPercentHpToPlayer>(&container, [&](const auto& signal) { healed += signal.Percent; });
  // Two deaths by different hits, run before the ability is used, while it is active and after the
  // reset.
  const auto killTwo = [&] {
    bus->Fire(DeathNpcSignal{EHitType::Weapon, {}, {}});
    bus->Fire(DeathNpcSignal{EHitType::Fire, {}, {}});
  };
  killTwo();
  for (const EAbilityType type : {DrillVampirism, IncreaseDrillDamage, IncreaseDrillDamage}) Use(type);
  killTwo();
  // Two uses of 20 % add up to 0.4.
  EXPECT_FLOAT_EQ(abilities->GetIncreasePercent(IncreaseDrillDamage), 0.4f);
  abilities->Reset();
  killTwo();
  // The sum over all three rounds is a single heal of 50 %, so the two kinds of hit do not both
  // heal, and the reset ends it.
  EXPECT_EQ(healed, 0.5f);
  EXPECT_EQ(abilities->GetIncreasePercent(IncreaseDrillDamage), 0);
}

}  // namespace
}  // namespace gameplay
