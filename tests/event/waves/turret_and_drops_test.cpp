/*
 * Tests the turret that shoots by itself and the items that killed enemies leave behind. Abilities
 * and signals are set off in an open arena; hits are read from the health of dummies, and drops
 * from the items found in the level.
 */
#include "event/scheduling/event_config.h"
#include "event/waves/drops/factory_item.h"
#include "event/waves/turret/turret_bullet.h"
#include "event/waves/turret/turret_controller.h"
#include "event/waves/turret/turret_view.h"
#include "gameplay/abilities/upgrade_abilities.h"
#include "play/arena_test.h"

namespace event {
namespace {

using namespace gameplay;
using testing::IsEmpty;
using testing::SizeIs;

class TurretTest : public testing_support::ArenaTest {
 protected:
  static TurretAbility& Turret() { return dynamic_cast<TurretAbility&>(Ability(EAbilityType::Turret)); }
  // Counts lost health in thousands: 2000 gone read as 2, and a remainder is cut off.
  static int HitsOn(const Npc& dummy) { return static_cast<int>((kDummyHealth - dummy->Health()) / 1000); }
  static engine::Node& Part(std::string_view name) { return *Level().Find("Turret")->Find(name); }
};

TEST_F(TurretTest, ItShootsWhatIsInRangeAtItsRateWhileThePlayerLives) {
  OpenArena({Wave({Spawn(kDummy, 0, 4), Spawn(kDummy, 0, 12)})});
  const auto dummies = Enemies();
  Turret().Use();
  // Two shots fit into 2.5 cooldowns, and the half left over gives the second bullet time to land.
  StepSeconds(Turret().shootCooldown * 2.5);
  EXPECT_EQ(HitsOn(dummies[0]), 2);
  EXPECT_EQ(HitsOn(dummies[1]), 0);
  // Inactive bullets are counted too, so a single one after two hits means that it is reused.
  EXPECT_THAT(Level().GetAll<TurretBullet>(engine::Inactive::Include), SizeIs(1));

  Hurt(1000);
  StepSeconds(Turret().shootCooldown);
  EXPECT_EQ(HitsOn(dummies[0]), 2);
  Revive();
  EXPECT_EQ(HitsOn(dummies[0]), 3);
}

TEST_F(TurretTest, AnImprovementChangesItsLookOnceAndNeedsNoTurret) {
  OpenArena({Filler()});
  const auto& controller = Service<TurretController>();
  Fire<ImproveTurretSignal>();
  const float improved = controller.CoolDown();
  Turret().Use();
  // Using the turret sets the plain values again, whatever was improved before it, and two
  // improvements afterwards amount to one.
  EXPECT_GT(controller.CoolDown(), improved);
  const auto plain = Part("Head").Get<engine::MeshRenderer>()->SharedMesh();
  Fire<ImproveTurretSignal>();
  Fire<ImproveTurretSignal>();
  EXPECT_EQ(controller.CoolDown(), improved);
  EXPECT_GT(controller.ShootRadius(), Turret().shootRadius);
  EXPECT_NE(Part("Head").Get<engine::MeshRenderer>()->SharedMesh(), plain);
}

TEST_F(TurretTest, ItFloatsInPlaceEvenWhileTimeStandsStill) {
  OpenArena({Filler()});
  Turret().Use();
  const float height = Part("Float").Position().y;
  StepSeconds(20);
  engine::Time::SetScale(0);
  StepSeconds(60);
  // After 20 seconds of running and 60 of stopped time the height is still within 0.15, so the
  // sway does not add up.
  EXPECT_NEAR(Part("Float").Position().y, height, 0.15f);
}

class DropsTest : public testing_support::ArenaTest {
 protected:
  static std::vector<FactoryItem*> Items() { return Level().GetAll<FactoryItem>(); }
};

TEST_F(DropsTest, AnItemFallsWhereTheBodyIsUnlessThatIsAtThePlayersFeet) {
  options.remote = {{"item_spawn_start_chance", "100"}};
  OpenArena({Filler()});
  Fire(DeathNpcSignal{.Point = {3, 2, 4}});
  Fire(DeathNpcSignal{.Point = {0.6f, 0, 0.8f}});
  ASSERT_THAT(Items(), SizeIs(2));
  EXPECT_EQ(Items()[0]->GetNode()->Position(), engine::Vec3(3, 0.5f, 4));
  // The body lies at distance 1 from the player, and the item goes out in the same direction to
  // distance 8: 0.6 and 0.8 become 4.8 and 6.4.
  EXPECT_LT(glm::distance(Items()[1]->GetNode()->Position(), {4.8f, 0.5f, 6.4f}), 0.001f);
}

TEST_F(DropsTest, ABodyIsNoTargetAndAnEmptyListDropsNothing) {
  options.remote = {{"item_spawn_start_chance", "100"}};
  OpenArena({Filler(), Filler()});
  Service<EventConfig>().itemsToSpawn.clear();
  const Npc npc = Enemies().front();
  KillAll();
  EXPECT_THAT(Items(), IsEmpty());
  EXPECT_EQ(npc->ragdollRootTransform->Layer(), engine::LayerByName("IngnoreWeapon"));
  EXPECT_THAT(Look("targets"), IsEmpty());
}

}  // namespace
}  // namespace event
