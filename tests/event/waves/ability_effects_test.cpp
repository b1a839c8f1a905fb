// Every ability as it is shipped: a scene is played without it and with it, and has to turn out better with it.
#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "event/waves/drops/factory_item.h"
#include "play/arena_test.h"

namespace event {
namespace {

using gameplay::EAbilityType;

// Every scene starts with Begin, which opens the arena afresh, so two plays of it differ in
// withAbility alone. The scenes are public because SceneFor, a free function, takes pointers to
// them.
class AbilityEffectsTest : public testing_support::ArenaTest, public testing::WithParamInterface<int> {
 public:
  // The scenes. Each gives a score, of which more is better.

  float HealthLeft() {
    Begin({Spawn(kDummy, 0, 8)});
    return Health();
  }

  float BlowsSurvived() {
    Begin({Spawn(kDummy, 0, 8)});
    float blows = 0;
    // The wound in Begin leaves 20 of 100 health, so two blows of 10 are enough without the
    // ability; a spare life brings a full measure of health on top.
    for (; Is("alive"); ++blows) Hurt(10);
    return blows;
  }

  float HealthAfterADrillKill() {
    // The dummy in the distance survives the kill and keeps the wave from ending before health is
    // read.
    Drill(Begin({Spawn("enemies/plain", 0, 2.6f), Spawn(kDummy, 0, 9)})[0], 1.5);
    return Health();
  }

  float DrillDamage() {
    const Npc dummy = Begin({Spawn(kDummy, 0, 2.6f)})[0];
    Drill(dummy, 1);
    return kDummyHealth - dummy->Health();
  }

  float SecondsUntilOverheat() {
    const Npc dummy = Begin({Spawn(kDummy, 0, 2.6f)})[0];
    session->finger.Down(PixelOf(*dummy));
    return SecondsUntil([&] { return !Is("alive"); });
  }

  float CatchesASecond() {
    const Npc dummy = Begin({Spawn(kDummy, 0, 11)})[0];
    session->Tap(PixelOf(*dummy));
    // A shorter time is the better one here, so the reciprocal is taken: 0.5 seconds give 2
    // points, 0.4 give 2.5.
    return 1 / SecondsUntil([&] { return Is("holding") && !Is("hookOut"); });
  }

  float CatchesFromAfar() {
    const Npc dummy = Begin({Spawn(kDummy, 0, 14.5f)})[0];
    session->Tap(PixelOf(*dummy));
    // The score is a plain yes or no. A catch without the ability would turn the comparison into 1
    // > 1.1 and fail it, so the enemy has to stand beyond the ordinary reach.
    return StepUntil([&] { return Is("holding"); }, 2) ? 1 : 0;
  }

  float ItemsFromAHundredKills() {
    Begin({Spawn(kDummy, 0, 8)});
    for (int kill = 0; kill < 100; ++kill) Fire(gameplay::DeathNpcSignal{.Point = {0, 0, 20}});
    return static_cast<float>(Level().GetAll<FactoryItem>().size());
  }

  float DamageFromAThrownEnemy() {
    const auto dummies = Begin({Spawn(kDummy, -1.5f, 5), Spawn(kDummy, 0.5f, 6)});
    Catch(*dummies[0]);
    session->Tap(PixelOf(*dummies[1]));
    StepSeconds(1.5);
    return kDummyHealth - dummies[1]->Health();
  }

  float SlownessOfABystander() { return 1 / Bystander()->ragdollAnimator->speed; }
  float DamageToABystander() { return kDummyHealth - Bystander()->Health(); }

  float SecondsUntilTheFirstBlow() {
    Begin({Spawn("enemies/melee", 0, 6)});
    // Health is captured after Begin has dealt its wound, so it takes a blow of this wave to end
    // the wait.
    return SecondsUntil([health = Health()] { return Health() < health; });
  }

  float DamageWithoutATouch() {
    const Npc dummy = Begin({Spawn(kDummy, 0, 4)})[0];
    StepSeconds(13);
    return kDummyHealth - dummy->Health();
  }

 protected:
  bool withAbility = false;

 private:
  /// The player is wounded in a first wave, gets the ability or only what it improves, and then faces this wave.
  std::vector<Npc> Begin(const std::vector<std::string>& wave) {
    options.remote = {{"item_spawn_start_chance", "0"}};
    OpenArena({Filler(), Wave(wave)});
    // With full health a healing ability could show no gain, since healing stops at the maximum.
    Hurt(80);
    KillAll();
    gameplay::AbilityAsset& ability = Ability(static_cast<EAbilityType>(GetParam()));
    // The ability it builds on is used in both plays, so an improvement is measured against its
    // parent and not against nothing. The parent goes first because using the turret, for one,
    // sets plain values again and would undo an earlier improvement.
    if (ability.parentAbilityType) ability.parentAbilityType->Use();
    if (withAbility) ability.Use();
    StepSeconds(1.5);
    return Enemies();
  }

  void Drill(const Npc& npc, double seconds) {
    session->finger.Down(PixelOf(*npc));
    StepSeconds(seconds);
    session->finger.Up();
  }

  /// An enemy that stood beside one that was drilled a moment ago.
  Npc Bystander() {
    const auto dummies = Begin({Spawn(kDummy, 0, 2.6f), Spawn(kDummy, 1, 3.6f)});
    Drill(dummies[0], 0.5);
    StepSeconds(1);
    return dummies[1];
  }

  float SecondsUntil(const std::function<bool()>& condition) {
    const float start = engine::Time::Now();
    EXPECT_TRUE(StepUntil(condition));
    return engine::Time::Now() - start;
  }
};

using Scene = float (AbilityEffectsTest::*)();

Scene SceneFor(EAbilityType type) {
  using enum EAbilityType;
  using Test = AbilityEffectsTest;
  // There is no default, so a compiler that checks switches over enums can point out an ability
  // without a scene.
  switch (type) {
    case None: return nullptr;
    case SmallHp:
    case BigHp:
    case IncreaseMaxHp: return &Test::HealthLeft;
    case ExtraLife: return &Test::BlowsSurvived;
    case DrillVampirism: return &Test::HealthAfterADrillKill;
    case IncreaseDrillDamage: return &Test::DrillDamage;
    case IncreasedOverheatTime: return &Test::SecondsUntilOverheat;
    case IncreasedHookSpeed: return &Test::CatchesASecond;
    case IncreasedMaxDistanceHook: return &Test::CatchesFromAfar;
    case IncreasedPercentGetBarrel: return &Test::ItemsFromAHundredKills;
    case ExplosiveEnemy: return &Test::DamageFromAThrownEnemy;
    case Freezing:
    case ImproveFreezing: return &Test::SlownessOfABystander;
    case Fire:
    case ImproveFire:
    case Lightning:
    case ImproveLightning: return &Test::DamageToABystander;
    case Slowmo:
    case ImproveSlowmo: return &Test::SecondsUntilTheFirstBlow;
    case Turret:
    case ImproveTurret: return &Test::DamageWithoutATouch;
  }
}

TEST_P(AbilityEffectsTest, MakesADifferenceOfMoreThanATenth) {
  const Scene play = SceneFor(static_cast<EAbilityType>(GetParam()));
  const float without = (this->*play)();
  withAbility = true;
  // The margin is taken from the score of the first play: 50 without the ability calls for more
  // than 55 with it.
  EXPECT_GT((this->*play)(), without * 1.1f);
}

// Range leaves out its end, hence the + 1. The names are looked up by the value itself, which
// relies on the enumerators counting up from 0 without gaps. An ability added after ImproveTurret
// would not be played until this end is moved.
INSTANTIATE_TEST_SUITE_P(Each, AbilityEffectsTest, testing::Range(1, static_cast<int>(EAbilityType::ImproveTurret) + 1),
                         [](const auto& info) { return std::string(engine::EnumNames<EAbilityType>()[info.param]); });

}  // namespace
}  // namespace event
