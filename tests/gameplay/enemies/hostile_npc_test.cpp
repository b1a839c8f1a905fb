/*
 * Spawns enemies from templates into an open level, hurts them through their body parts or their
 * own damage methods, steps time and checks health, signals, animator speed and face. Enemies of
 * one test stand in a row, since each spawn moves the shared x along, so the order of spawning
 * fixes the distances between them.
 */
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/abilities/upgrade_abilities.h"
#include "gameplay/enemies/emotion_view.h"
#include "gameplay/enemies/npc_container.h"
#include "gameplay/enemies/npc_explosion_controller.h"
#include "gameplay/enemies/path_view.h"
#include "gameplay/hitboxes/attachable_gear.h"
#include "play/enemy_test.h"

namespace gameplay {
namespace {

using namespace engine;
using enum EHitType;

class HostileNpcTest : public testing_support::EnemyTest {
 protected:
  void SetUp() override { OpenStop({Bystander()}); }

  /// An active enemy in view, a little beside the last one.
  Ref<HostileNPC> Spawn(std::string_view kind = "enemies/plain", float z = 12) {
    // x moves on before it is used: from -8 the first enemy stands at -6.5 and the next at -5.
    const Placement place({x += 1.5f, 0, z}, Euler(0, 180, 0));
    const Ref npc = Level().GetContainer().Instantiate(*Assets::Require<Template>(kind), place)->Get<HostileNPC>();
    npc->Initialize();
    return npc;
  }
  // The expression is told by the texture offset of the face's material, which the tests compare
  // with EmotionType values.
  static Vec2 FaceOf(const HostileNPC& npc) {
    return npc.GetNode()->Find("Face")->Get<Renderer>()->SharedMaterial()->GetTextureOffset();
  }

  float x = -8;
};

TEST_F(HostileNpcTest, EachKindOfHitCostsWhatItsRuleSays) {
  const struct {
    EHitType type;
    std::string_view kind;
    std::string_view part;
    float healthLeft;
  } cases[] = {
      {Weapon, "enemies/plain", "Hips", 70},
      {Turret, "enemies/plain", "Hips", 70},
      {ExplosionBarrel, "enemies/plain", "Hips", 70},
      {OtherNpc, "enemies/plain", "Hips", 50},
      {Rocket, "enemies/plain", "Hips", 0},
      {Environment, "enemies/plain", "Hips", 0},
      {Weapon, "enemies/armoured", "Breastplate", 100},
      {OtherNpc, "enemies/armoured", "Breastplate", 50},
      {Rocket, "enemies/armoured", "Breastplate", 0},
      {Rocket, "enemies/armoured", "Spine", 100},
      {Rocket, "enemies/helmeted", "Head", 0},
      {Rocket, "enemies/shielded", "Shield", 100},
  };
  // Each row has a fresh enemy, so no pause or damage carries over from the row before. The hit is
  // 30 throughout, yet OtherNpc costs 50 and an unprotected Rocket or Environment hit kills.
  for (const auto& hit : cases) {
    const auto npc = Spawn(hit.kind);
    Hit(*npc, hit.type, 30, hit.part);
    // A kill may leave health below zero, which counts as 0 here. The row's index is printed on
    // failure.
    EXPECT_EQ(std::max(npc->Health(), 0.0f), hit.healthLeft) << &hit - cases;
    EXPECT_EQ(npc->IsAlive(), hit.healthLeft > 0) << &hit - cases;
  }
}

TEST_F(HostileNpcTest, APartPausesAfterAnyHitAndTheBodyAfterAllButTheDrills) {
  const auto npc = Spawn("enemies/melee");
  // The damages are powers of two, so the health lost tells which hits counted: 1 + 4 + 8 + 32 =
  // 45, while 2 and 16 were refused.
  Hit(*npc, Weapon, 1, "Hips");
  Hit(*npc, Weapon, 2, "Hips");
  Hit(*npc, Weapon, 4, "Head");
  npc->GetNode()->GetInChildren<AttachableGear>()->Hit({}, 8, Weapon, {});
  Step(4);
  // The spine has not been hit before, so what refuses the 16 is the pause of the whole body;
  // three steps later the 32 gets through.
  Hit(*npc, Turret, 16, "Spine");
  Step(3);
  Hit(*npc, Turret, 32, "Hips");
  EXPECT_EQ(100 - npc->Health(), 1 + 4 + 8 + 32);
}

TEST_F(HostileNpcTest, WhoeverWaitsHearsOfADeathFirstAndOnlyOnce) {
  const auto npc = Spawn();
  const auto eliminated = Listen<NpcEliminatedSignal>();
  const auto deaths = Listen<DeathNpcSignal>();
  int triggers = 0;
  // Adds 1 if neither signal has been heard yet and 100 otherwise, so a total of 1 proves both a
  // single call and its place before the signals.
  npc->OnTriggered.Add(npc.Get(), [&] { triggers += eliminated->empty() && deaths->empty() ? 1 : 100; });
  npc->KillByDeadZone();
  // The enemy is already dead, so these two may neither raise anything again nor replace DeadZone
  // as the cause.
  npc->LightningDamage(5);
  Hit(*npc, Rocket, 0);
  EXPECT_EQ(triggers, 1);
  EXPECT_EQ(eliminated->size(), 1);
  ASSERT_EQ(deaths->size(), 1);
  EXPECT_EQ(deaths->front().HitType, DeadZone);
}

TEST_F(HostileNpcTest, AnAbilityThatKillsInTheMiddleOfAWindUpCancelsTheBlow) {
  // Spawn adds 1.5, which puts the enemy at x 0, straight ahead and close enough to be winding up
  // within a second.
  x = -1.5f;
  const auto npc = Spawn("enemies/melee", 2.5f);
  StepSeconds(1);
  ASSERT_TRUE(npc->behaviourData.isAttacking);
  npc->LightningDamage(100);
  StepSeconds(3);
  EXPECT_TRUE(Is("alive"));
}

TEST_F(HostileNpcTest, ASecondFireOrFreezeTakesThePlaceOfTheFirst) {
  const auto npc = Spawn();
  npc->FireDamage(0, 1, 9, 1);
  npc->TryFreezeAbility(0.1f, 1);
  StepSeconds(0.5);
  npc->FireDamage(5, 10, 3, 1);
  npc->TryFreezeAbility(0.5f, 2);
  // Two seconds have passed. The first freeze would have ended at 1 s and the second lasts from
  // 0.5 to 2.5 s, so a speed of 0.5 shows that the end of the first did not lift the second.
  StepSeconds(1.5);
  EXPECT_EQ(npc->ragdollAnimator->speed, 0.5f);
  StepSeconds(4);
  EXPECT_EQ(npc->ragdollAnimator->speed, 1);
  // The sum has room for the second fire alone: 5 at once and three burns of 10 leave 65.
  EXPECT_EQ(npc->Health(), 100 - 5 - 3 * 10);
}

TEST_F(HostileNpcTest, SlowMotionReachesOnlyThoseThatComeLater) {
  const auto early = Spawn("enemies/shooter");
  auto& slowmo = *Service<AbilityController>().GetAbility<SlowmoAbility>(EAbilityType::Slowmo);
  slowmo.ForceUse();
  const auto late = Spawn("enemies/shooter");
  ASSERT_LT(slowmo.Percent(), 1);
  // The early enemy keeps its own values and so serves as the measure: speed is multiplied by the
  // percentage and the delay divided by it, which makes the late one both walk and shoot more
  // slowly.
  EXPECT_FLOAT_EQ(late->behaviourData.moveSpeed, early->behaviourData.moveSpeed * slowmo.Percent());
  EXPECT_FLOAT_EQ(late->behaviourData.delayBetweenShoots, early->behaviourData.delayBetweenShoots / slowmo.Percent());
}

TEST_F(HostileNpcTest, AThrownOneExplodesOnImpactOnlyWithTheAbility) {
  const auto controller = Level().GetContainer().Create<NPCExplosionController>();
  controller->Initialize();
  // The plain case has to run first, because the ability is not taken back once used.
  for (const bool explosive : {false, true}) {
    if (explosive) Service<AbilityController>().GetAbility(EAbilityType::ExplosiveEnemy)->ForceUse();
    const auto npc = Spawn();
    Part(*npc).Throw(npc->Position() + Vec3(0, 1, 3));
    StepSeconds(2);
    EXPECT_EQ(npc->IsAlive(), !explosive);
  }
}

TEST_F(HostileNpcTest, TheFaceWincesFromTheLastHitAndStaysDead) {
  const auto npc = Spawn();
  Hit(*npc, Weapon, 1, "Hips");
  Step(5);
  // Five steps on, the first hit is ten steps old and the second five. The wince is over nine
  // steps after a hit, so the face would be idle by now had the second not started it afresh.
  Hit(*npc, Weapon, 1, "Spine");
  Step(5);
  EXPECT_EQ(FaceOf(*npc), EmotionType::GetDamage);
  Step(4);
  EXPECT_EQ(FaceOf(*npc), EmotionType::Idle);
  Hit(*npc, Weapon, 100, "Hips");
  StepSeconds(1);
  EXPECT_EQ(FaceOf(*npc), EmotionType::Dead_3);
}

TEST_F(HostileNpcTest, OneWithAPathWalksItBeforeItMakesForThePlayer) {
  const auto npc = Spawn("enemies/melee", 8);
  Node* corner = Node::Create("Corner");
  corner->SetPosition({-6, 0, 12});
  corner->Add<PathView>()->pointsSequence = {corner};
  npc->InitPath(corner->Get<PathView>());
  ASSERT_TRUE(StepUntil([&] { return !npc->currentPath; }, 3));
  // The path counts as walked about 1.2 short of its last point, not on it.
  EXPECT_NEAR(glm::distance(npc->Position(), corner->Position()), 1.2, 0.1);
  EXPECT_TRUE(StepUntil([&] { return npc->behaviourData.isAttacking; }, 8));
}

TEST_F(HostileNpcTest, TheRegistryGivesTheLivingUpToTheVeryEdge) {
  // They stand 1.5 apart, so from b the distances are 1.5 to a, 3 to edge and 4.5 to beyond.
  const auto a = Spawn(), b = Spawn(), dead = Spawn(), edge = Spawn(), beyond = Spawn();
  dead->KillByDeadZone();
  auto& registry = Service<NpcContainer>();
  // a is registered a second time and must still be listed once.
  registry.RegisterNpc(a);
  // A search from an enemy leaves that enemy out, while the search from a bare position below
  // includes whoever stands there.
  EXPECT_THAT(registry.GetNpcsInRadius(*b, 3), testing::ElementsAre(a, edge));
  EXPECT_THAT(registry.GetNpcInRadius(beyond->Position(), 1), testing::ElementsAre(beyond));
}

}  // namespace
}  // namespace gameplay
