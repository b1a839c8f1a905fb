/*
 * Checks the player's side of the arena: health, spare lives and the slots around the player that
 * enemies move to. Health is changed through signals on the bus and through Hurt and Revive, while
 * slots are taken directly from the player controller in one test and by a walking crowd in
 * another.
 */
#include <set>

#include "event/waves/player/event_player_controller.h"
#include "event/waves/player/event_player_hp_controller.h"
#include "play/arena_test.h"

namespace event {
namespace {

using namespace gameplay;

using EventPlayerTest = testing_support::ArenaTest;

TEST_F(EventPlayerTest, ABlowSpendsLivesUntilHealthIsLeftAndThenKills) {
  options.remote = {{"event_player_health", "50"}};
  OpenArena({Filler()});
  const auto& health = Service<EventPlayerHpController>();
  PlayerHpChangedSignal reported;
  Service<engine::SignalBus>().Subscribe<PlayerHpChangedSignal>(&Steps(), [&](const auto& now) { reported = now; });
  for (int life = 0; life < 3; ++life) Fire<AddExtraLifeSignal>();

  Hurt(10);
  EXPECT_EQ(reported.CurrentHp, 40);
  EXPECT_FLOAT_EQ(reported.PercentHp, 0.8f);
  // 40 - 100 leaves -60, and two lives of 50 bring it back to 40. The next blow of 90 leaves -50,
  // which the last life lifts to 0, and that is death.
  Hurt(100);
  EXPECT_EQ(Health(), 40);
  EXPECT_EQ(health.ExtraLife(), 1);
  EXPECT_TRUE(Is("alive"));
  Hurt(90);
  EXPECT_EQ(reported.CurrentHp, 0);
  EXPECT_FALSE(Is("alive"));
}

TEST_F(EventPlayerTest, HealingStopsAtAMaximumThatOutlastsARevive) {
  OpenArena({Filler()});
  Hurt(50);
  Fire(IncreaseMaxHpSignal{20});
  EXPECT_EQ(Health(), 70);
  // True takes the tenth from the starting maximum of 100, so 70 becomes 80; false takes it from
  // the raised 120 and adds 12.
  Fire(AddPercentHpToPlayer{0.1f, true});
  EXPECT_FLOAT_EQ(Health(), 80);
  Fire(AddPercentHpToPlayer{0.1f, false});
  EXPECT_FLOAT_EQ(Health(), 92);
  Fire(AddHpToPlayerSignal{100});
  EXPECT_EQ(Health(), 120);
  Hurt(120);
  Revive();
  EXPECT_EQ(Health(), 120);
  EXPECT_TRUE(Is("alive"));
}

TEST_F(EventPlayerTest, SlotsAreGivenFromTheInsideOutAndReservedOnlyFromNearby) {
  OpenArena({Filler()});
  auto& player = Service<EventPlayerController>();
  HostileNPC& npc = *Enemies().front();
  npc.SetPosition({0, 0, 3.75f});
  EXPECT_FALSE(player.GetEmptyPoint(npc, true).reservedNpc);
  npc.SetPosition({0, 0, 3.25f});
  EXPECT_FALSE(player.GetEmptyPoint(npc, false).reservedNpc);
  const PointToMove& first = player.GetEmptyPoint(npc, true);
  EXPECT_TRUE(first.reservedNpc);
  EXPECT_LT(glm::distance(first.pointToMove->Position(), {0, 0, 1.75f}), 0.01f);

  int ring = 0;
  // Each free slot is filled by hand until a taken one is returned, the sign that none is left.
  // The ring is updated after the body, so it ends as that of the last free slot.
  for (PointToMove* slot; !(slot = &player.GetEmptyPoint(npc, false))->reservedNpc; ring = slot->lineIndex) {
    EXPECT_GE(slot->lineIndex, ring);
    player.UpdatePointState(slot->lineIndex, slot->id, &npc);
  }
  EXPECT_GT(ring, 0);
  EXPECT_EQ(player.GetEmptyPoint(npc, true).lineIndex, ring) << "with all taken, the outermost ring is shared";
}

TEST_F(EventPlayerTest, ACrowdSpreadsOverTheSlots) {
  options.remote = {{"event_player_health", "100000"}};
  std::vector<std::string> crowd;
  for (int i = 0; i < 7; ++i) crowd.push_back(Spawn("enemies/melee", static_cast<float>(i - 3), 7));
  OpenArena({Wave(crowd)});
  StepSeconds(10);
  // Addresses tell the slots apart, so seven entries mean that no two enemies share one.
  std::set<const PointToMove*> slots;
  for (const Npc& npc : Enemies()) {
    slots.insert(npc->behaviourData.pointToMove);
    EXPECT_FALSE(npc->behaviourData.isMoving);
  }
  EXPECT_EQ(slots.size(), crowd.size());
}

}  // namespace
}  // namespace event
