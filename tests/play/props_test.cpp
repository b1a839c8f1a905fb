/*
 * Plays throwable props, doors, a wall and glass by touch on a small level written as JSON. `Play`
 * has to come first in a test, because it writes the scene and launches the game; the helpers then
 * look up a target's place on the screen, touch it there and run frames until the state shown by
 * `Look` changes. Tests also hold pointers into the running scene, which last no longer than that
 * launch, so a loop over several props fetches them anew after each `Play`.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/environment/base_damage_item.h"
#include "gameplay/environment/door_entity.h"
#include "gameplay/environment/glass.h"
#include "gameplay/skins/skin_data.h"
#include "play/play_test.h"

namespace testing_support {
namespace {

/// One stop on a platform that ends 9 m ahead of it, above a dead zone. The level is won when the stop is cleared.
class PropsPlay : public PlayTest {
 protected:
  // `things` goes into the stop's list of children as it is, so several nodes need commas between
  // them and none at the end. The floor is 14 long around z = 2 and so ends at z = 9, with its top
  // at height 0.
  void Play(const std::string& things) {
    WriteContent("scenes/Yard.json", R"({"children": [{"template": "level/level", "children": [
      {"template": "props/dead_zone"},
      {"layer": "Environment", "tag": "Floor", "position": [0, -0.5, 2], "components": {"BoxCollider": {"size": [14, 1, 14]}}},
      {"template": "level/room", "children": [
        {"template": "level/point", "position": [0, 0, -1]},
        {"template": "level/stop", "children": [)" +
                                         things + R"(]},
        {"template": "level/point", "position": [0, 0, 1]}]}]}]})");
    options.scene = "Yard";
    Launch();
    StepSeconds(1.5);
  }

  /// The leftmost target whose `field` has that value.
  Json Target(const std::string& value, const std::string& field = "class") {
    // Starts as null, which also marks that nothing has matched yet. Without a match the exception
    // ends the test and lists the targets that there were.
    Json found;
    for (const Json& target : Look("targets")) {
      if (target[field] == value && (found.is_null() || target["x"] < found["x"])) found = target;
    }
    if (found.is_null()) throw std::runtime_error(value + " is not among " + Look("targets").dump());
    return found;
  }

  void Touch(const std::string& command, const Json& at) {
    Do(fmt::format("{} {} {}", command, at["x"].get<int>(), at["y"].get<int>()));
  }

  void Grab(const Json& target) {
    Touch("tap", target);
    // Holding alone is not enough: the next tap is meant as a throw, so the hook must be back as
    // well.
    ASSERT_TRUE(StepUntil([&] { return Look("player")["holding"] == true && Look("player")["hookOut"] == false; }, 3));
  }

  bool Finishes() {
    return StepUntil([&] { return Look("player")["finished"] == true; }, 6);
  }
};

// Turned by 180 degrees to face the player. Its braces are single because it is passed to
// `fmt::format` as an argument, not as the format.
constexpr char kGuard[] = R"({"template": "enemies/plain", "position": [0, 0, 7], "rotation": [0, 180, 0]})";

TEST_F(PropsPlay, WhatIsThrownFliesToTheEnemyAndKillsIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"barrel", "BaseBarrelEntity"}, {"crate", "BoxEntity"}, {"office_chair", "LevelItem"}};
  for (const auto& [prop, className] : cases) {
    SCOPED_TRACE(prop);
    Play(fmt::format(R"({{"template": "props/{}", "position": [-1.5, 0, 4.5]}}, {})", prop, kGuard));
    Grab(Target(className));
    Touch("tap", Target("Head", "part"));
    // Not each of the props has this component; without one, only the win below is checked.
    if (const auto* breakable = engine::Scenes::Get<gameplay::BaseDamageItem>()) {
      EXPECT_TRUE(breakable->Alive());
      EXPECT_TRUE(StepUntil([&] { return !breakable->Alive(); }, 1));
      // The prop started at z = 4.5 and the guard stands at 7, so it broke near the guard and not
      // in the claw.
      EXPECT_GT(breakable->GetNode()->Position().z, 5.5f);
    }
    EXPECT_TRUE(Finishes());
  }
}

// With the fastest claw, every shot at the guard meets the chair first. Thrown back at once, the chair gets only as
// far as the next shot, which brings it back again; left to fly, it strikes the guard.
TEST_F(PropsPlay, TheBotLetsWhatItThrowsLandBeforeItShootsAgain) {
  Play(fmt::format(R"({{"template": "props/office_chair", "position": [0, 0, 3]}}, {})", kGuard));
  engine::Scenes::Find("Yard")->GetContainer().Resolve<gameplay::SkinData>()->TryUnlockAndEquipGrapple("grapple_storm");
  Do("bot 30");
  EXPECT_EQ(Look("player")["finished"], true);
}

TEST_F(PropsPlay, ThreeBarrelsInARowExplodeOnceEach) {
  Play(std::string(kGuard) + R"(,
    {"template": "props/crate", "position": [-2, 0, 4]},
    {"template": "props/explosive_barrel", "position": [-1, 0, 6]},
    {"template": "props/explosive_barrel", "position": [1, 0, 6]},
    {"template": "props/explosive_barrel", "position": [3, 0, 6]})");
  Grab(Target("BoxEntity"));
  // Drops the sounds made so far, so the count below covers only what follows the throw.
  TakeOutputs("sound");
  // The leftmost barrel, at x = -1, is the one hit. The other two, each 2 m further on, have to be
  // set off by their neighbours, and a barrel that went off twice would make the count exceed 3.
  Touch("tap", Target("ExplosionBarrelEntity"));
  EXPECT_TRUE(Finishes());
  EXPECT_EQ(std::ranges::count(TakeOutputNames("sound"), "Explosion"), 3);
}

TEST_F(PropsPlay, ADoorLosesAPartDentsAndFalls) {
  for (const auto& [prop, part] : {std::pair("wood_door", "Zone"), std::pair("metal_door", "ZoneC")}) {
    SCOPED_TRACE(prop);
    Play(fmt::format(R"({{"template": "props/{}", "position": [0, 0, 2.4]}})", prop));
    const auto* door = engine::Scenes::Get<gameplay::DoorEntity>();
    const auto* leaf = door->GetNode()->Parent()->Find("Leaf")->Get<engine::SkinnedMeshRenderer>();
    // Counted before drilling, since a part that comes off shows only as a shorter list of
    // targets.
    const std::size_t targets = Look("targets").size();

    Touch("down", Target(part, "part"));
    EXPECT_TRUE(StepUntil([&] { return Look("targets").size() < targets; }, 2));
    Do("up");
    StepSeconds(2);
    // Losing a part must leave no dent once the drill has been away for two seconds.
    EXPECT_EQ(leaf->GetBlendShapeWeight(0), 0);

    // This touch is not lifted again: the same drilling first dents the leaf while the door still
    // stands, and then brings it down.
    Do("down 270 495");
    EXPECT_TRUE(StepUntil([&] { return leaf->GetBlendShapeWeight(0) > 30; }, 2));
    EXPECT_TRUE(door->IsAlive());
    EXPECT_TRUE(Finishes());
    EXPECT_EQ(Look("player")["alive"], true);
  }
}

TEST_F(PropsPlay, AWallGivesWayBeforeTheDrillOverheats) {
  Play(R"({"template": "props/wall", "position": [0, 0, 2.4]})");
  // The touch stays down to the end, so the wall must fall to one unbroken spell of drilling.
  Touch("down", Target("WallEntity"));
  EXPECT_TRUE(Finishes());
  EXPECT_EQ(Look("player")["alive"], true);
}

TEST_F(PropsPlay, AThrownEnemyBreaksGlassAndIsCountedWhenItFallsOverTheEdge) {
  Play(R"({"template": "enemies/plain", "position": [-1.5, 0, 4], "rotation": [0, 180, 0]},
    {"template": "props/glass", "position": [0, 0, 5.5]})");
  const auto* glass = engine::Scenes::Get<gameplay::Glass>();
  const auto* enemy = engine::Scenes::Get<gameplay::HostileNPC>();
  Grab(Target("Spine", "part"));
  // Catching the enemy must not have broken the glass already.
  EXPECT_TRUE(glass->IsAlive());

  Do("tap 270 400");
  EXPECT_TRUE(StepUntil([&] { return !glass->IsAlive(); }, 2));
  EXPECT_TRUE(StepUntil([&] { return !enemy->IsAlive(); }, 5));
  // Read as soon as the enemy is dead. The floor's top is at 0, so it died of the fall and not of
  // the throw or the glass.
  EXPECT_LT(enemy->ragdollRootTransform->Position().y, -4);
  EXPECT_TRUE(Finishes());
}

}  // namespace
}  // namespace testing_support
