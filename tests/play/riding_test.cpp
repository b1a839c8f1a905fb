/*
 * Rides the player along a route of rooms and stops and checks when it waits, moves on, is pulled
 * to a boss and wins. A test opens its rooms, then clears a stop by killing its enemies directly
 * or lets the bot play, and follows the ride by the player's z. A stop lies 1 m into its room, so
 * a player waiting in a room that begins at z = 10 stands at 11.
 */
#include "gameplay/enemies/boss/boss_npc.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_data.h"
#include "gameplay/player/base_player_controller.h"
#include "gameplay/util/global_date.h"
#include "play/combat_test.h"

namespace gameplay {
namespace {

class RidingTest : public testing_support::CombatTest {
 protected:
  static float PlayerZ() { return Service<IBasePlayerController>().Position().z; }
  // Compares only the end, since the state's name comes with a qualifier in front.
  bool HasWon() const { return Look("state").get<std::string>().ends_with("LevelCompleteState"); }

  /// A boss that holds its fire, with a stop for each of its stages. `more` is further nodes beside it.
  void OpenBossRoom(float secondStop, std::string_view more = "") {
    // The long idle time outlasts the tests. At 11 m from the first stop, which is at z = 1, the
    // boss stands at z = 12. He is a child of that stop only; the second one refers to him by
    // name.
    const std::string boss = Place("Boss", "enemies/boss_king", 0, 11, R"("components": {"BossNPC":
      {"stageCount": 2, "behaviourData": {"idleDurationOnActivation": 1000}}})");
    Open({fmt::format(R"({{"template": "level/room", "children": [
      {{"template": "level/point"}},
      {{"template": "level/stop", "position": [0, 0, 1], "children": [{}{}{}]}},
      {{"template": "level/stop", "position": [0, 0, {}], "components": {{"RoutePoint": {{"triggerContainers": ["Boss"]}}}}}},
      {{"template": "level/point", "position": [0, 0, 8]}}]}})",
                      boss, more.empty() ? "" : ", ", more, secondStop)});
  }
};

TEST_F(RidingTest, ThePlayerWaitsAtAStopAndWakesEachRoomOnTheWay) {
  Open({Room(0, {Place("First", "enemies/plain", 0, 5)}), Room(10, {Place("Second", "enemies/plain", 0, 5)})});
  const auto second = Find<HostileNPC>("Second");
  StepSeconds(2);
  EXPECT_EQ(PlayerZ(), 1);
  EXPECT_FALSE(second->GetNode()->IsActive());

  Find<HostileNPC>("First")->KillByDeadZone();
  // Checked without a frame in between: the death itself wakes the next room, while its enemy is
  // initialized only later.
  EXPECT_TRUE(second->GetNode()->IsActive());
  EXPECT_FALSE(second->IsInitialized());
  Do("bot 30");
  EXPECT_TRUE(HasWon());
  EXPECT_THAT(TakeOutputNames("analytics"), testing::Contains("game_complete_step").Times(1));
}

TEST_F(RidingTest, ThePlayerWalksThroughABodyOnItsWayAndLeavesItWhereItLies) {
  Open({Room(0, {Place("Fallen", "enemies/plain", 0, 6)}), Room(10, {Place("Next", "enemies/plain", 0, 5)})});
  const auto fallen = Find<HostileNPC>("Fallen");
  fallen->KillByDeadZone();
  StepSeconds(1);
  Press("btnOk");
  ASSERT_TRUE(StepUntil([&] { return PlayerZ() > 6; }, 10));
  const engine::Vec3 lying = fallen->LookAtPosition();
  // The body lies beyond 7.5 when the player has just passed 6, so the player still has to go
  // through it.
  ASSERT_GT(lying.z, 7.5f);
  // Just short of the next stop at z = 11, with the body well behind.
  ASSERT_TRUE(StepUntil([&] { return PlayerZ() > 10.9f; }, 10));
  EXPECT_LT(glm::distance(fallen->LookAtPosition(), lying), 0.3f);
}

TEST_F(RidingTest, ANewAttemptFindsTheEnemiesOfTheRoomItStartsIn) {
  Open({Room(0, {Place("First", "enemies/plain", 0, 5)}), Room(10, {Place("Second", "enemies/plain", 0, 5)})});
  Service<LevelData>().SetCurrentRoomIndex(1);
  // A pause left on by the attempt before must not keep the new one from starting.
  GlobalDate::Get().gamePause = true;
  Service<LevelController>().StartLevel();
  StepSeconds(1);
  EXPECT_EQ(PlayerZ(), 11);
  EXPECT_TRUE(Find<HostileNPC>("Second")->GetNode()->IsActive());
}

TEST_F(RidingTest, ALevelThatIsLeftTakesItsPauseAndItsEntryAlong) {
  OpenStop({Place("Guard", "enemies/plain", 0, 5)});
  const auto& model = Service<GameDataModel>();
  EXPECT_TRUE(model.CurrentLevel);
  GlobalDate::Get().gamePause = true;
  engine::Scenes::UnloadAsync("Test");
  // Unloading is asynchronous and needs a few frames. `model` is read afterwards, so it has to
  // outlive the level.
  Step(3);
  EXPECT_FALSE(model.CurrentLevel);
  EXPECT_EQ(Look("paused"), false);
}

TEST_F(RidingTest, APlayerWhoseLastEnemyFellWhileItWasDeadStillWinsAfterTheRevive) {
  OpenStop({Place("Guard", "enemies/melee", 0, 4)});
  ASSERT_TRUE(StepUntil([&] { return !Is("alive"); }, 10));
  // The stop is cleared while nobody is alive to move on, so the win must be made up for after the
  // revive.
  Find<HostileNPC>("Guard")->KillByDeadZone();
  Revive();
  EXPECT_TRUE(StepUntil([&] { return HasWon(); }, 5));
}

TEST_F(RidingTest, DyingOnTheWayAndRevivingSkipsNoStop) {
  OpenStop({Place("Guard", "enemies/plain", 0, 5)});
  Service<LevelController>().StartLevel();
  for (int death = 0; death < 2; ++death) {
    // Fires the damage signal itself, so that death comes while the player is still on its way.
    Service<engine::SignalBus>().Fire(PlayerGetDamageSignal{});
    Revive();
  }
  EXPECT_EQ(PlayerZ(), 1);
  Find<HostileNPC>("Guard")->KillByDeadZone();
  Step(3);
  // Had a death skipped the stop, the ride would already be over; the player still has the rest of
  // the way to go.
  EXPECT_FALSE(Is("finished"));
  EXPECT_TRUE(StepUntil([&] { return HasWon(); }, 5));
}

TEST_F(RidingTest, AnEnemyThrownOutOfReachForGoodCountsAsFallenButOneThatWaitsThereDoesNot) {
  // The wall is inactive at first, or it would stand between the player and the enemy to be
  // caught. At z = 3 and 40 wide it later cuts off both enemies alike, so only having been thrown
  // tells them apart.
  OpenStop({Place("Thrown", "enemies/plain", -1.5f, 5), Place("Hidden", "enemies/plain", 4, 9),
            R"({"name": "Wall", "active": false, "layer": "Environment", "position": [0, 2, 3],
                "components": {"BoxCollider": {"size": [40, 4, 0.2]}}})"});
  const auto thrown = Find<HostileNPC>("Thrown");
  Catch(*thrown);
  session->Tap({330, 430});
  ASSERT_FALSE(Is("holding"));
  StepSeconds(0.6);
  Level().Find("Wall")->SetActive(true);
  EXPECT_TRUE(StepUntil([&] { return !thrown->IsAlive(); }, 20));
  EXPECT_TRUE(Find<HostileNPC>("Hidden")->IsAlive());
}

TEST_F(RidingTest, ABossIsAPlainHostileTriggerableThatTheWatchForStraysLeavesAlone) {
  // Knocked once, and now behind a wall and out of reach, for longer than a plain enemy may be.
  OpenBossRoom(2, R"({"name": "Wall", "layer": "Environment", "position": [0, 2, 5],
                      "components": {"BoxCollider": {"size": [40, 4, 0.2]}}})");
  const auto boss = Find<BossNPC>("Boss");
  EXPECT_EQ(static_cast<ITriggerable&>(*boss).Type(), ETriggerType::Hostile);
  ASSERT_TRUE(StepUntil([&] { return PlayerZ() == 1; }, 10));
  // Marks the boss as thrown long ago without throwing him.
  boss->timeStartThrow = 1;
  StepSeconds(6);
  EXPECT_TRUE(boss->IsAlive());
}

TEST_F(RidingTest, HookingABossPullsThePlayerWithinTheDrillsReachForEachStage) {
  OpenBossRoom(2);
  const auto boss = Find<BossNPC>("Boss");
  float furthest = 0;
  // The callback refers to locals of this test. It checks `boss` first, since he may be gone, and
  // stops measuring at his death, so the ride that follows does not count.
  session->afterFrame.push_back(
      [&](const auto&) { furthest = boss && boss->IsAlive() ? std::max(furthest, PlayerZ()) : furthest; });
  Do("bot 40");
  EXPECT_TRUE(HasWon());
  // The boss is at z = 12, so the pull ends about 2.5 m before him, beyond the route's last point
  // at z = 8.
  EXPECT_NEAR(furthest, 9.5, 0.7);
}

TEST_F(RidingTest, APullThatStartsBetweenTwoStopsEndsWithTheStage) {
  OpenBossRoom(7);
  const auto boss = Find<BossNPC>("Boss");
  // However large the damage, it takes one stage. That clears the first stop, and after five
  // frames the player is on its way to the second at z = 7 when the bot takes over.
  boss->LightningDamage(1e6);
  Step(5);
  Do("bot 40");
  EXPECT_TRUE(HasWon());
}

class RangeTest : public RidingTest {
 protected:
  // Only chooses the scene; each test launches for itself, so it can change the options first.
  void SetUp() override { options.scene = "Range"; }
};

TEST_F(RangeTest, TheBotWinsEvenWithAThumbsDelayAndAim) {
  for (const std::string style : {"", " 0.4 12"}) {
    // Changed before `Launch`, which hands the options to the new session.
    ++options.seed;
    Launch();
    Do("bot 120" + style);
    EXPECT_TRUE(HasWon()) << style << session->Look();
  }
}

TEST_F(RangeTest, WithoutTouchesThePlayerIsKilled) {
  Launch();
  EXPECT_TRUE(StepUntil([&] { return !Is("alive"); }, 20));
  EXPECT_EQ(DeathDataProvider::DeathType(), DeathType::NPC);
}

}  // namespace
}  // namespace gameplay
