/*
 * Opens stops with enemies and props at chosen places, touches them at their pixels and steps the
 * game, to check the drill, the claw with its rope, and the arms that carry both. Health, heat,
 * the hold on a target and the positions of nodes show the result. Dummies have so much health
 * that they outlive the drilling, so what they lose measures the damage. Checks of the arms and
 * the rope are repeated frame by frame, because a fault in the middle of a movement would be gone
 * by its end.
 */
#include "engine/assets/assets.h"
#include "engine/physics/rope.h"
#include "engine/render/renderer.h"
#include "gameplay/enemies/boss/boss_npc.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/hitboxes/armor_hitboxes.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/base_player_controller.h"
#include "gameplay/skins/skin_data.h"
#include "gameplay/skins/weapon_stats_provider.h"
#include "gameplay/weapons/drill_controller.h"
#include "gameplay/weapons/drill_view.h"
#include "gameplay/weapons/hook_animation.h"
#include "gameplay/weapons/hook_controller.h"
#include "gameplay/weapons/hook_skin_view.h"
#include "gameplay/weapons/hook_view.h"
#include "gameplay/weapons/telescopic_sleeve.h"
#include "play/enemy_test.h"
#include "support/rope_shape.h"

namespace gameplay {
namespace {

using testing::Contains;
using testing::Not;

class WeaponsTest : public testing_support::EnemyTest {
 protected:
  static constexpr float kTough = 10000;

  /// An enemy that stays where it is, and that the drill cannot finish.
  static std::string Dummy(std::string_view name, float x, float z) {
    // fmt turns each doubled brace into a single one, so the text becomes the JSON override of the
    // prefab's health.
    return Place(name, "enemies/plain", x, z,
                 fmt::format(R"("components": {{"HostileNPC": {{"health": {}}}}})", kTough));
  }

  static engine::Vec3 ClawPosition() { return Service<HookController>().View().Skin().HookParent().Position(); }

  /// Whether the node is the claw, the rope or below them: gear only while the claw is in the hand.
  static bool OfTheClaw(const engine::Node* node) {
    const HookSkinView& skin = Service<HookController>().View().Skin();
    // The walk starts at the node itself, so the claw's own root and the cursor's node count too.
    for (; node; node = node->Parent()) {
      if (node == &skin.HookParent() || node == skin.cursor->GetNode()) return true;
    }
    return false;
  }

  /// What is wrong with the arm from `shoulder` to the skin's wrist: its sleeves must run from the one to the other,
  /// each partly inside the next and at the size of the hand, and every part of the weapon but the claw and its rope
  /// must be drawn over the world.
  static std::string ArmFault(std::string_view weapon, std::string_view shoulder) {
    // Returns the first fault in words, or an empty string if there is none, so that a failed
    // comparison prints its reason.
    engine::Node& root = *Level().Find(weapon);
    const engine::Vec3 from = root.Find(shoulder)->Position();
    const engine::Vec3 to = root.Find("Wrist")->Position();
    const engine::Vec3 along = engine::Normalized(to - from);
    std::vector<const engine::Node*> sleeves;
    // Sleeves are counted from 1 until a number is missing, so a gap in the numbering would leave
    // the later ones unchecked.
    for (int i = 1; const engine::Node* sleeve = root.Find(fmt::format("Sleeve{}", i)); ++i) sleeves.push_back(sleeve);
    if (sleeves.size() < 2) return "no sleeves";
    // The far end of a sleeve in the world. Going through TransformPoint brings in the sleeve's
    // scale, so the length below is the one seen on screen.
    const auto mouth = [&](std::size_t i) { return sleeves[i]->TransformPoint({0, 0, kSleeveLength}); };
    const float length = glm::distance(mouth(0), sleeves[0]->Position());
    if (glm::distance(mouth(sleeves.size() - 1), to) > 0.01f) return "the narrowest sleeve misses the wrist";
    // Measures along the arm how far the first sleeve starts in front of the shoulder. More than
    // 0.01 would show a gap, while a start behind the shoulder gives a negative number and passes.
    if (glm::dot(sleeves[0]->Position() - from, along) > 0.01f) return "the widest sleeve leaves the shoulder";
    for (std::size_t i = 0; i < sleeves.size(); ++i) {
      if (glm::dot(sleeves[i]->Forward(), along) < 0.999f) return fmt::format("sleeve {} is off the arm", i + 1);
      if (glm::distance(sleeves[i]->WorldScale(), root.Find("Glove")->WorldScale()) > 1e-4f)
        return fmt::format("sleeve {} is not at the size of the hand", i + 1);
      // Neighbours must overlap along the arm by at least 14% of a sleeve: with sleeves 0.5 long,
      // the mouth of one has to lie 0.07 or more beyond the start of the next.
      if (i > 0 && glm::dot(mouth(i - 1) - sleeves[i]->Position(), along) < 0.14f * length)
        return fmt::format("sleeve {} has come out of the one before", i + 1);
    }
    // Inactive parts are included, so a part that is switched on later is held to the same rule.
    for (const auto* renderer : root.GetAllInChildren<engine::Renderer>(engine::Inactive::Include)) {
      if (!renderer->foreground && !OfTheClaw(renderer->GetNode()))
        return renderer->GetNode()->Path() + " can be hidden by the world";
    }
    return "";
  }

  /// The renderers of the claw and the rope.
  static std::vector<engine::Ref<engine::Renderer>> ClawParts() {
    std::vector<engine::Ref<engine::Renderer>> parts;
    for (auto* renderer : Level().Find("Grapple")->GetAllInChildren<engine::Renderer>(engine::Inactive::Include)) {
      if (OfTheClaw(renderer->GetNode())) parts.emplace_back(renderer);
    }
    return parts;
  }
  /// How many of them are drawn over the world, and how many are not.
  static std::pair<int, int> OverTheWorld(const std::vector<engine::Ref<engine::Renderer>>& parts) {
    // The default constructor of the pair sets both counts to 0.
    std::pair<int, int> counts;
    for (const auto& renderer : parts) ++(renderer->foreground ? counts.first : counts.second);
    return counts;
  }

  // In the sleeve's own units, before its scale.
  static constexpr float kSleeveLength = 1;
};

TEST_F(WeaponsTest, TheDrillHitsAtItsRateWhileTheFingerIsDownAndThenCools) {
  OpenStop({Dummy("Dummy", 0, 2.6f)});
  const auto dummy = Find<HostileNPC>("Dummy");
  const DrillView& drill = Service<DrillController>().View();
  const engine::Vec3 rest = drill.Position();

  session->finger.Down(PixelOf(*dummy));
  Step();
  EXPECT_GT(glm::distance(drill.Position(), rest), 0.3f);
  StepSeconds(1);
  // The 4.5 lies halfway between four and five hits. At a strength of 34 it makes 153, so a loss
  // from 138 to 168 passes; the margin of 15 covers half a hit for strengths up to 30.
  EXPECT_NEAR(kTough - dummy->Health(), 4.5f * Service<IDrillStats>().DrillStrength(), 15);
  // Heat is the share of the overheat time spent drilling. Of the second or so that has passed,
  // about 0.9 counts, as the tip has to arrive first: an overheat time of 3 seconds would give
  // 0.3.
  EXPECT_NEAR(Heat(), 0.9f / Service<IDrillStats>().DrillOverheatTime(), 0.03);
  EXPECT_THAT(TakeOutputNames("sound"), Contains("DrillAttackGoods"));

  session->finger.Up();
  Step();
  // Read one frame after the finger has gone up, so that a hit in the frame of the release is not
  // taken for one that came later.
  const float health = dummy->Health();
  StepSeconds(1);
  EXPECT_EQ(dummy->Health(), health);
  EXPECT_EQ(Heat(), 0);
  EXPECT_LT(glm::distance(drill.Position(), rest), 0.07f);
}

TEST_F(WeaponsTest, EachArmReachesFromItsShoulderToItsHandAtTheHandsSizeAndOverTheWorld) {
  OpenStop({Dummy("Near", 0.9f, 2.6f), Dummy("Far", -1.5f, 5)});
  // Kept from the rest pose, to show further down that reaching out does not change the size of
  // the hand.
  const float hand = Level().Find("DrillSkin/Glove")->WorldScale().x;
  const auto check = [&](std::string_view when) {
    EXPECT_EQ(ArmFault("Drill", "Shoulder"), "") << "the drill, " << when;
    EXPECT_EQ(ArmFault("Grapple", "Shoulder"), "") << "the grapple, " << when;
  };
  Step();
  check("at rest");
  session->finger.Down(PixelOf(*Find<HostileNPC>("Near")));
  // The arm is checked in each of the 12 frames, as the sleeves slide while the hand is on its
  // way.
  for (int frame = 0; frame < 12; ++frame) {
    Step();
    check(fmt::format("reaching, frame {}", frame));
  }
  EXPECT_GT(glm::distance(Level().Find("Drill/Shoulder")->Position(), Level().Find("DrillSkin/Wrist")->Position()),
            1.5f);
  EXPECT_FLOAT_EQ(Level().Find("DrillSkin/Glove")->WorldScale().x, hand);
  session->finger.Up();
  Catch(*Find<HostileNPC>("Far"));
  check("holding");
}

TEST_F(WeaponsTest, TheDrillsArmHoldsTogetherAtEveryReachThatTheDrillCanTake) {
  // At the edge of the drill's reach, ahead and to either side, low and high; then one that flies off once drilled,
  // as a body thrown by the claw does, with the tip following it.
  const std::vector<std::pair<float, float>> places = {{0, 3.2f},     {0, 3.35f}, {-1, 3},
                                                       {-1.5f, 2.9f}, {1.1f, 3},  {-0.7f, 2.3f}};
  float furthest = 0;
  for (const auto& [x, z] : places) {
    OpenStop({Dummy("Dummy", x, z)});
    const auto dummy = Find<HostileNPC>("Dummy");
    std::vector<std::pair<float, playtest::Json>> reachable;
    for (const playtest::Json& target : Look("targets")) {
      // Keeps the parts of this dummy that the drill may take, with their distances for the sort.
      if (target["root"] == dummy->InstanceId() && target["drill"]) reachable.emplace_back(target["distance"], target);
    }
    // Taking the first three of a shorter span would be undefined, so fewer than three ends the
    // test here.
    ASSERT_GE(reachable.size(), 3u) << x << ", " << z;
    // Furthest first, so the three parts tried below are the hardest to reach.
    std::ranges::sort(reachable, std::greater{}, [](const auto& entry) { return entry.first; });
    for (const auto& [distance, target] : std::span(reachable).first(3)) {
      furthest = std::max(furthest, distance);
      session->finger.Down({target["x"].get<int>(), target["y"].get<int>()});
      for (int frame = 0; frame < 20; ++frame) {
        Step();
        ASSERT_EQ(ArmFault("Drill", "Shoulder"), "")
            << target["part"] << " at " << x << ", " << z << ", frame " << frame;
      }
      EXPECT_GT(Heat(), 0) << target["part"] << " at " << x << ", " << z << ": the tip got there";
      // What the drill may take is within the sleeves' own reach: the hand is not held back short of it.
      const float stretch =
          glm::distance(Level().Find("Drill/Shoulder")->Position(), Level().Find("DrillSkin/Wrist")->Position());
      EXPECT_LT(stretch, Level().Find("Drill")->GetInChildren<TelescopicSleeve>()->Reach() - 0.01f)
          << target["part"] << " at " << x << ", " << z;
      session->finger.Up();
      // Time for the drill to come back and cool, or the heat of this part would pass for the
      // arrival at the next one.
      StepSeconds(0.5);
    }
  }
  // Guards the choice of places: were the parts all nearer than this, the loop would say nothing
  // about the edge of the reach.
  EXPECT_GT(furthest, 3.2f);
  OpenStop({Dummy("Dummy", 0.9f, 2.6f)});
  const auto dummy = Find<HostileNPC>("Dummy");
  const DrillController& drill = Service<DrillController>();
  session->finger.Down(PixelOf(*dummy));
  // Heat appears once the tip has arrived. The body may move off only after that, because a target
  // that leaves before is merely reached for, as the next test shows.
  ASSERT_TRUE(StepUntil([&] { return Heat() > 0; }, 1));
  engine::Node& body = *dummy->GetNode();
  for (int frame = 0; frame < 30; ++frame) {
    // Over 30 frames these moves add up to 3 to the side, 1.5 up and 12 ahead, which draws the arm
    // out to its full stretch.
    body.SetPosition(body.Position() + engine::Vec3(0.1f, 0.05f, 0.4f));
    Step();
    ASSERT_TRUE(drill.Active()) << frame;
    ASSERT_EQ(ArmFault("Drill", "Shoulder"), "") << "chasing, frame " << frame;
  }
  EXPECT_GT(glm::distance(Level().Find("Drill/Shoulder")->Position(), Level().Find("DrillSkin/Wrist")->Position()),
            2.5f)
      << "at full stretch";
}

TEST_F(WeaponsTest, WhatFliesBeyondTheDrillsReachBeforeTheTipGetsThereIsNotDrilledUntilItComesBack) {
  OpenStop({Dummy("Dummy", 0.9f, 2.6f)});
  const auto dummy = Find<HostileNPC>("Dummy");
  engine::Node& body = *dummy->GetNode();
  const engine::Vec3 start = body.Position();
  session->finger.Down(PixelOf(*dummy));
  // A single frame, so that the tip is on its way but has not arrived.
  Step();
  // Thrown off as the tip sets out, as a body the claw has just let go of flies on.
  body.SetPosition(start + engine::Vec3(1, 0.5f, 4));
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    ASSERT_EQ(ArmFault("Drill", "Shoulder"), "") << "reaching after it, frame " << frame;
  }
  EXPECT_TRUE(Service<DrillController>().Active()) << "still reaching";
  // The drill counts as active while it reaches, so it takes the heat and the health to show that
  // nothing is being drilled.
  EXPECT_EQ(Heat(), 0);
  EXPECT_EQ(dummy->Health(), kTough);
  // The finger has stayed down all along, so the drilling has to begin without a new touch.
  body.SetPosition(start);
  EXPECT_TRUE(StepUntil([&] { return Heat() > 0; }, 1)) << "back within reach";
  StepSeconds(0.5);
  EXPECT_LT(dummy->Health(), kTough);
  session->finger.Up();
  StepSeconds(0.5);

  // One that dies of something else while the tip is on its way is let go at once, wherever it lies.
  session->finger.Down(PixelOf(*dummy));
  Step();
  body.SetPosition(start + engine::Vec3(1, 0.5f, 4));
  Step(3);
  // Makes sure that the drill is still reaching just before the kill, so that its stop can be put
  // down to the death.
  ASSERT_TRUE(Service<DrillController>().Active());
  dummy->Kill(body.Position(), EHitType::Weapon, true);
  Step(2);
  EXPECT_FALSE(Service<DrillController>().Active()) << "still reaching after the dead";
  EXPECT_EQ(Heat(), 0);
}

TEST_F(WeaponsTest, TheClawIsGearInTheHandAndInTheWorldOnceItLeavesIt) {
  OpenStop({Dummy("Far", 0, 20), Dummy("Near", -1.5f, 5)});
  // Collected once, with the claw at rest, so that the same renderers are counted in each frame
  // wherever the claw has gone.
  const auto claw = ClawParts();
  const int parts = static_cast<int>(claw.size());
  EXPECT_GT(parts, 1);
  EXPECT_EQ(OverTheWorld(claw), std::make_pair(parts, 0)) << "at rest";
  const auto shoot = [&](std::string_view target) {
    session->Tap(PixelOf(*Find<HostileNPC>(target)));
    // The limit of 60 frames ends the loop if the claw never comes home; the check after it then
    // fails instead of the test hanging.
    for (int frame = 0; Is("hookOut") && frame < 60; ++frame) {
      EXPECT_EQ(OverTheWorld(claw), std::make_pair(0, parts)) << target << ", frame " << frame;
      EXPECT_EQ(ArmFault("Grapple", "Shoulder"), "") << target << ", frame " << frame;
      Step();
    }
    EXPECT_EQ(OverTheWorld(claw), std::make_pair(parts, 0)) << target << ", home";
  };
  // One shot falls short and one catches, so both ways home are covered.
  shoot("Far");
  StepSeconds(0.6);
  shoot("Near");
  EXPECT_TRUE(Is("holding"));
  EXPECT_EQ(ArmFault("Drill", "Shoulder"), "");
}

TEST_F(WeaponsTest, NoWayOfEndingATouchLeavesTheDrillRunning) {
  // Each of these ends the drilling without the finger being lifted, which is the case that could
  // leave the drill on.
  const std::map<std::string, std::function<void()>> endings = {
      {"cancelled", [&] { Do("cancel"); }},
      {"sent to the background", [&] { Do("background"), Do("foreground"); }},
      {"input switched off", [] { Service<LevelController>().StopLevel(); }},
  };
  for (const auto& [name, end] : endings) {
    // A fresh stop for each ending, since one of them stops the level.
    OpenStop({Dummy("Dummy", 0, 2.6f)});
    session->finger.Down(PixelOf(*Find<HostileNPC>("Dummy")));
    StepSeconds(0.5);
    // Without heat the drill would not have been running, and the check after the ending would
    // prove nothing.
    ASSERT_GT(Heat(), 0);
    end();
    Step(2);
    EXPECT_FALSE(Service<DrillController>().Active()) << name;
  }
}

TEST_F(WeaponsTest, TapsTooShortForTheTipToArriveDoNothing) {
  OpenStop({Dummy("Dummy", 0, 2.9f)});
  const auto dummy = Find<HostileNPC>("Dummy");
  for (int tap = 0; tap < 3; ++tap) {
    session->Tap(PixelOf(*dummy));
    StepSeconds(0.5);
  }
  // Exact equality: even a single hit from one of the three taps would show.
  EXPECT_EQ(dummy->Health(), kTough);
  EXPECT_THAT(TakeOutputNames("sound"), Not(Contains("DrillAttackGoods")));
}

TEST_F(WeaponsTest, DrillingTooLongKillsThePlayerAndAReviveMendsTheDrill) {
  OpenStop({Dummy("Dummy", 0, 2.6f)});
  const auto dummy = Find<HostileNPC>("Dummy");
  // The type of death is kept outside the level, so it is set to another value first. Overheat can
  // then only come from the death below.
  DeathDataProvider::SetDeathType(DeathType::NPC);
  session->finger.Down(PixelOf(*dummy));
  StepSeconds(Service<IDrillStats>().DrillOverheatTime());
  // The heat starts when the tip arrives and not when the finger goes down, so after exactly the
  // overheat time the player still lives. The extra 0.4 seconds cover that delay.
  EXPECT_TRUE(Is("alive"));
  ASSERT_TRUE(StepUntil([&] { return !Is("alive"); }, 0.4));
  EXPECT_EQ(DeathDataProvider::DeathType(), DeathType::Overheat);
  session->finger.Up();

  Revive();
  EXPECT_EQ(Heat(), 0);
  const engine::Node& bit = *Level().Find("DrillSkin/Bit");
  const engine::Quat still = bit.LocalRotation();
  StepSeconds(0.5);
  EXPECT_GT(engine::Angle(bit.LocalRotation(), still), 20) << "the idle spin";
  session->finger.Down(PixelOf(*dummy));
  StepSeconds(0.5);
  EXPECT_GT(Heat(), 0);
}

TEST_F(WeaponsTest, AHookedEnemyCanBeThrownIntoAnother) {
  OpenStop({Place("Ball", "enemies/plain", -1.5f, 5), Place("Pin", "enemies/plain", 1, 6)});
  const auto ball = Find<HostileNPC>("Ball");
  const auto pin = Find<HostileNPC>("Pin");
  Catch(*ball);
  StepSeconds(0.5);
  EXPECT_LT(glm::distance(ball->LookAtPosition(), ClawPosition()), 1.2f);

  session->Tap(PixelOf(*pin));
  EXPECT_FALSE(Is("holding"));
  EXPECT_EQ(ball->Health(), 50);
  // The throw has to knock the other one over, so going limp is the sign and not a loss of health.
  EXPECT_TRUE(StepUntil([&] { return pin->IsLimp(); }, 1.5));
}

TEST_F(WeaponsTest, HoldingAnEnemyLeavesTheDrillFreeAndItsDeathEmptiesTheClaw) {
  // The caught one has its normal health, so that the drill can kill it at the end, while the near
  // one has to survive its turn.
  OpenStop({Place("Caught", "enemies/plain", -1.5f, 5), Dummy("Near", 0.9f, 2.6f)});
  const auto caught = Find<HostileNPC>("Caught");
  const auto near = Find<HostileNPC>("Near");
  Catch(*caught);
  StepSeconds(0.5);
  session->finger.Down(PixelOf(*near));
  StepSeconds(0.4);
  session->finger.Up();
  EXPECT_LT(near->Health(), kTough);
  EXPECT_TRUE(Is("holding"));

  // The drill also works on what the claw holds, and the hold must end with the enemy's death.
  session->finger.Down(PixelOf(*caught));
  EXPECT_TRUE(StepUntil([&] { return !caught->IsAlive(); }, 1.5));
  EXPECT_FALSE(Is("holding"));
}

TEST_F(WeaponsTest, AHeldPropIsThrownEvenAtSomethingWithinTheDrillsReach) {
  OpenStop({Place("Chair", "props/office_chair", -1.5f, 5), Dummy("Near", 0.9f, 2.6f)});
  const auto* chair = Level().Find("Chair")->GetInChildren<IHookedObject>();
  Catch(*engine::AsObject(chair));
  // With an enemy in the claw, this touch would start the drill, as in the test above. With a prop
  // it throws, and the heat of 0 shows that the drill stayed out of it.
  session->finger.Down(PixelOf(*Find<HostileNPC>("Near")));
  StepSeconds(0.3);
  EXPECT_FALSE(Is("holding"));
  EXPECT_EQ(Heat(), 0);
}

TEST_F(WeaponsTest, AShotThatFallsShortIsBackWithinASecond) {
  OpenStop({Dummy("Far", 0, 20)});
  const engine::Vec3 rest = ClawPosition();
  session->Tap(PixelOf(*Find<HostileNPC>("Far")));
  EXPECT_GT(glm::distance(ClawPosition(), rest), 0.5f);
  EXPECT_TRUE(StepUntil([&] { return !Is("hookOut"); }, 1));
  EXPECT_FALSE(Is("holding"));
  // The end of the flight is not yet the rest pose, so the claw gets a little longer before its
  // place is compared.
  StepSeconds(0.6);
  EXPECT_LT(glm::distance(ClawPosition(), rest), 0.01f);
}

TEST_F(WeaponsTest, TheRopeLiesInOneBowWhileTheClawFliesOutAndHome) {
  OpenStop({Dummy("Far", 0, 20), Dummy("Near", -1.5f, 5)});
  const HookSkinView& skin = Service<HookController>().View().Skin();
  const engine::Rope& rope = *skin.cursor->GetNode()->Get<engine::Rope>();
  // Frame by frame until the claw is home, once with nothing and once with an enemy.
  const auto watch = [&](std::string_view shot) {
    int frames = 0;
    // The frame in which the claw gets home is checked too, because the condition is read after
    // the check.
    do {
      Step();
      const float span = glm::distance(skin.startRopePoint->Position(), skin.endRopePoint->Position());
      // With the ends of the rope half a unit apart or less, its shape is not judged.
      if (span > 0.5f)
        EXPECT_EQ(testing_support::RopeShape(rope.Points()).Fault(rope.length), "") << shot << " " << frames;
    } while (Is("hookOut") && ++frames < 60);
  };
  session->Tap(PixelOf(*Find<HostileNPC>("Far")));
  watch("missed");
  StepSeconds(0.6);
  session->Tap(PixelOf(*Find<HostileNPC>("Near")));
  watch("caught");
  EXPECT_TRUE(Is("holding"));
}

TEST_F(WeaponsTest, AClawThatMeetsABossOnItsWayBackPullsThePlayerButComesHomeAndCloses) {
  // The boss starts well to the side, out of the line of the shot at the far dummy, so that the
  // claw cannot meet him on its way out.
  OpenStop({Dummy("Far", 0, 20), Place("Boss", "enemies/boss_king", -8, 8, R"("components": {"BossNPC":
      {"stageCount": 2, "behaviourData": {"idleDurationOnActivation": 1000}}})")});
  const auto boss = Find<BossNPC>("Boss");
  // Bare, so that what the claw meets is the boss himself.
  for (BaseArmorHitbox* armour : boss->GetNode()->GetAllInChildren<BaseArmorHitbox>())
    armour->GetNode()->SetActive(false);
  const auto& player = Service<IBasePlayerController>();
  const HookSkinView& skin = Service<HookController>().View().Skin();
  const engine::Vec3 rest = ClawPosition();
  session->Tap(PixelOf(*Find<HostileNPC>("Far")));
  // Out of reach, so the claw turns once it has flown its length.
  float furthest = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        // The claw has turned once it is more than 0.5 nearer than its furthest point: after
        // flying out to 7, that is below 6.5.
        furthest = std::max(furthest, glm::distance(ClawPosition(), rest));
        return glm::distance(ClawPosition(), rest) < furthest - 0.5f;
      },
      2));
  // Drops the sounds of the shot itself, so that the list below holds those of the way back.
  TakeOutputNames("sound");
  // The boss steps into the claw's way home.
  const engine::Node& spine = *boss->GetNode()->Find("Spine");
  // A tenth of the way from the claw to its rest: with 6 still to go, the point lies 0.6 ahead of
  // the claw.
  const engine::Vec3 ahead = glm::mix(ClawPosition(), rest, 0.1f);
  // Shifts the whole boss by the gap between his spine and that point, so that it is the spine
  // which ends up in the claw's way and not the root at his feet.
  boss->GetNode()->SetPosition(boss->GetNode()->Position() + ahead - spine.Position());
  // Measured after the boss has moved, or his own step would count as part of the pull.
  const float away = glm::distance(player.Position(), boss->Position());

  ASSERT_TRUE(StepUntil([&] { return !Is("hookOut"); }, 2));
  Step();
  EXPECT_FALSE(Is("holding"));
  EXPECT_FALSE(Is("hookOnBoss"));
  // The boss keeps a flag of his own besides those of the player, and both sides must agree that
  // the hook is off.
  EXPECT_FALSE(boss->behaviourData.isHooked);
  EXPECT_THAT(TakeOutputNames("sound"), testing::ElementsAre("Grasp", "Throw"));
  EXPECT_FALSE(skin.hookAnimation->IsOpen());
  StepSeconds(0.6);
  // Compared in local space, since the pull has moved the player and the rest position noted in
  // the world no longer applies.
  EXPECT_LT(glm::distance(skin.HandTransform().LocalPosition(), skin.StartHandPoint()), 0.01f);
  EXPECT_LT(glm::distance(skin.HookParent().LocalPosition(), skin.StartHookObjectPosition()), 0.01f);
  EXPECT_LT(glm::distance(player.Position(), boss->Position()), away - 2) << "pulled to him";
}

TEST_F(WeaponsTest, LightningHalvesAndThenQuartersAlongItsChain) {
  WriteContent("configs/abilities/lightning.json", R"({"$type": "LightningDamageAbility", "abilityType": "Lightning",
    "canUseAmountTime": 1, "lightningDamage": 20, "radius": 3})");
  // With a radius of 3 the chain can go only from one to the next: A to B is 2, B to C about 2.24
  // and C to D 2.5, while A to C is about 4.1. The last dummy is more than 5 from A and stays out
  // of it.
  OpenStop({Dummy("A", 0, 5), Dummy("B", 2, 5), Dummy("C", 4, 6), Dummy("D", 4, 8.5f), Dummy("Apart", -4, 9)});
  std::vector<engine::Ref<HostileNPC>> dummies;
  for (const char* name : {"A", "B", "C", "D", "Apart"}) dummies.push_back(Find<HostileNPC>(name));
  Service<SkinData>().TryUnlockAndEquipGrapple("grapple_storm");
  Service<LevelController>().StartLevel();
  StepSeconds(0.7);

  Catch(*dummies[0]);
  std::vector<float> damage;
  for (const auto& dummy : dummies) damage.push_back(kTough - dummy->Health());
  // The 20 is halved to 10 and then to 5, and stays at 5 for the fourth link instead of falling to
  // 2.5. The last one loses nothing.
  EXPECT_THAT(damage, testing::ElementsAre(20, 10, 5, 5, 0));
}

TEST_F(WeaponsTest, EverySkinCanBePutOnDuringALevelAndWorks) {
  OpenStop({Dummy("Near", 0.9f, 2.6f)});
  const auto crate = engine::Assets::Require<engine::Template>("props/crate");
  const auto& catalogue = Service<SkinsConfig>();
  for (const SkinConfig& skin : catalogue.GetConfigsByType(ESkinType::Drill)) {
    const auto near = Find<HostileNPC>("Near");
    const float health = near->Health();
    Service<SkinData>().TryUnlockAndEquipDrill(skin.Id);
    session->finger.Down(PixelOf(*near));
    ASSERT_TRUE(StepUntil([&] { return near->Health() < health; }, 1)) << skin.Id;
    session->finger.Up();
    // The finger goes up as soon as the first loss is seen, so the difference is one hit and must
    // equal the force in the skin's config.
    EXPECT_EQ(health - near->Health(), skin.Info.DrillForce);
    EXPECT_TRUE(Level().Find("DrillSkin/" + skin.Id));
    StepSeconds(0.3);
  }
  for (const SkinConfig& skin : catalogue.GetConfigsByType(ESkinType::Grapple)) {
    Service<SkinData>().TryUnlockAndEquipGrapple(skin.Id);
    EXPECT_TRUE(Level().Find("GrappleSkin/" + skin.Id));
    // A new crate for each grapple, because the one before has been thrown away.
    const engine::Node* prop = Level().GetContainer().Instantiate(*crate, {{-1.5f, 0, 6}, {}});
    Catch(*engine::AsObject(prop->GetInChildren<IHookedObject>()));
    // A tap while something is held throws it, which empties the claw for the next skin.
    session->Tap({20, 200});
    StepSeconds(0.6);
  }
}

TEST_F(WeaponsTest, ALevelCanBeUnloadedInTheMiddleOfAnything) {
  // The far target brings out the claw and the near one the drill. The frame counts cut in at the
  // start of the movement and at later points of it.
  for (const auto& [target, frames] : {std::pair("Far", 2), {"Far", 8}, {"Far", 30}, {"Near", 2}, {"Near", 20}}) {
    OpenStop({Dummy("Far", -2, 6), Dummy("Near", 0.9f, 2.6f)});
    session->finger.Down(PixelOf(*Find<HostileNPC>(target)));
    Step(frames);
    engine::Scenes::UnloadAsync("Test");
    Step(10);
    // The finger is lifted after the level has gone, so the end of the touch has to cope with
    // there being no player.
    session->finger.Up();
    Step(10);
    EXPECT_TRUE(Look("player").is_null());
  }
}

}  // namespace
}  // namespace gameplay
