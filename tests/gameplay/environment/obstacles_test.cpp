/*
 * Places doors and walls from the game's templates, strikes them with chosen damage and hit types,
 * and checks what breaks, how it looks while weakening, where the pieces end up and when the break
 * is reported. Reports are counted by a handler that PlaceCounted attaches, so a test that counts
 * must place its obstacle that way. Dents are read as blend shape weights, and looks as which
 * child node is active.
 */
#include "engine/core/global.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/application.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "gameplay/environment/door_entity.h"
#include "gameplay/environment/door_part.h"
#include "gameplay/environment/environment_test.h"
#include "gameplay/environment/item_hitbox.h"

namespace gameplay {
namespace {

using engine::Node;

class Obstacles : public EnvironmentTest {
 protected:
  DrillableObstacle* PlaceCounted(const std::string& prop, const std::string& more = R"("tag": "")") {
    // The count starts again with each obstacle, since some tests place several in turn.
    auto* obstacle = Place<DrillableObstacle>(prop, {}, more);
    reports = 0;
    obstacle->OnTriggered.Add(obstacle, [this] { ++reports; });
    return obstacle;
  }

  static float DentOf(const Node* root, std::string_view path) {
    return root->Find(path)->Get<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(0);
  }

  static bool AnythingTouchableInDoorway() {
    const auto touchable = engine::LayerMask::Of({"Environment", "LevelItem"});
    // The floor is in the Environment layer too, with its top at height 0, so the box must stay
    // clear of it or the doorway would never count as empty.
    return !engine::Physics::OverlapBox({0, 1.6f, 0}, {1.2f, 1.4f, 0.5f}, {}, touchable).empty();
  }

  int reports = 0;
};

TEST_F(Obstacles, OnlyTheDrillBreaksThemAndTheyLeaveTheDoorwayClear) {
  for (const char* prop : {"wood_door", "metal_door", "wall"}) {
    SCOPED_TRACE(prop);
    DrillableObstacle* obstacle = PlaceCounted(prop);
    for (const EHitType type : {EHitType::Rocket, EHitType::ExplosionBarrel, EHitType::Environment}) {
      Strike(obstacle, 10000, type);
    }
    EXPECT_FALSE(obstacle->IsTriggered());
    EXPECT_TRUE(AnythingTouchableInDoorway());

    // The first strike breaks the obstacle; the second lands on a broken one and must not raise
    // another report.
    Strike(obstacle, 10000);
    Strike(obstacle, 10000);
    EXPECT_TRUE(obstacle->IsTriggered());
    EXPECT_FALSE(obstacle->CanDrill());
    EXPECT_EQ(reports, 1);

    // The next obstacle is placed on the same spot, so whatever this one left there would be found
    // again in the next turn.
    StepSeconds(3.2f);
    EXPECT_FALSE(AnythingTouchableInDoorway());
    EXPECT_THAT(obstacle->GetNode()->Root()->GetAllInChildren<engine::MeshRendererBase>(),
                testing::Each(testing::Property(&engine::Component::IsEnabled, false)));
  }
}

TEST_F(Obstacles, WhatBurstsOutOfTheDoorwayComesToRestOnTheFloorAndNotInIt) {
  float x = -40;
  for (const char* prop : {"wood_door", "metal_door", "wall"}) {
    // The doorways stand at x -20, 0 and 20, all on a floor that reaches from -40 to 40, too far
    // apart for pieces to lean on a neighbour.
    SCOPED_TRACE(prop);
    // Each in a doorway of its own, whose sides are as thick as a room's wall.
    x += 20;
    for (const float side : {-1.7f, 1.7f}) {
      Spawn(fmt::format(R"({{"layer": "Environment", "position": [{}, 1.75, 0],
        "components": {{"BoxCollider": {{"size": [1, 3.5, 0.25]}}}}}})",
                        x + side));
    }
    DrillableObstacle* obstacle = Place<DrillableObstacle>(prop, {x, 0, 0});
    Strike(obstacle, 10000);
    // Late enough for pieces to lie still, yet before they are switched off, which the test above
    // expects by 3.2 s.
    StepSeconds(2.4f);
    int resting = 0;
    for (const auto* renderer : obstacle->GetNode()->Root()->GetAllInChildren<engine::MeshRendererBase>()) {
      const auto* body = renderer->GetNode()->GetInParents<engine::Rigidbody>();
      // A piece still tumbling may dip into the floor for a step; one at rest must not.
      if (!renderer->IsActiveAndEnabled() || !body || glm::length(body->Velocity()) > 0.05f) continue;
      SCOPED_TRACE(renderer->GetNode()->name);
      ++resting;
      // Every point as it is drawn: dented, and where its body lies.
      std::vector<engine::Vec3> points;
      if (const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(renderer)) {
        const engine::Node* node = skinned->GetNode();
        const auto posed = skinned->BakeMesh();
        // Baked vertices are placed by position and rotation alone; TransformPoint, used for plain
        // meshes below, would apply the node's scale as well.
        for (const engine::Vec3& point : posed->vertices) points.push_back(node->Position() + node->Rotation() * point);
      } else {
        for (const engine::Vec3& point : renderer->SharedMesh()->vertices) {
          points.push_back(renderer->GetNode()->TransformPoint(point));
        }
      }
      EXPECT_GT(std::ranges::min(points, {}, &engine::Vec3::y).y, -0.02f);
    }
    // Without this the test would pass when no piece had come to rest and nothing was measured.
    EXPECT_GT(resting, 0);
  }
}

TEST_F(Obstacles, LooksFollowTheHealthRoundedToTenths) {
  // The ranges leave gaps, for example between 0.3 and 0.4, so an unrounded share such as 0.36
  // would match no layer.
  const std::string layers = R"("components": {"WallEntity": {"health": 100, "wallLayers": [
    {"targetObject": "Whole", "healthPercent": {"from": 0.4, "to": 1}},
    {"targetObject": "Cracked", "healthPercent": {"from": 0.3, "to": 0.3}},
    {"targetObject": "Crumbling", "healthPercent": {"from": 0.1, "to": 0.2}},
    {"targetObject": "Pieces", "healthPercent": {"from": 0, "to": 0}}]}})";
  // A damage of 64 leaves 0.36, which counts as 0.4; 65 leaves 0.35 and counts as 0.3, 75 leaves
  // 0.25 and counts as 0.2, and 96 leaves 0.04 and counts as 0. At 105 the health is used up and
  // the pieces still show.
  const std::pair<float, std::string> cases[] = {{0, "Whole"},      {64, "Whole"},  {65, "Cracked"},
                                                 {75, "Crumbling"}, {96, "Pieces"}, {105, "Pieces"}};
  for (const auto& [damage, expected] : cases) {
    DrillableObstacle* wall = PlaceCounted("wall", layers);
    Strike(wall, damage);
    for (const char* look : {"Whole", "Cracked", "Crumbling", "Pieces"}) {
      EXPECT_EQ(wall->GetNode()->Find(look)->IsActive(), look == expected) << look << " after " << damage;
    }
  }
}

TEST_F(Obstacles, ALostPartWeakensOnlyADoorThatIsAwaitedAndOnlyOnce) {
  // With 0 nobody awaits the door and a lost plate costs it nothing; with 2 the plate must still
  // be charged once.
  for (const int initializations : {0, 1, 2}) {
    DrillableObstacle* door = PlaceCounted("metal_door");
    const Node* root = door->GetNode()->Root();
    for (int i = 0; i < initializations; ++i) door->Initialize();
    auto* zone = root->Find("ZoneA")->Get<ItemHitbox>();

    Strike(zone, 25, EHitType::Rocket);
    EXPECT_FLOAT_EQ(DentOf(root, "PlateA/Face"), 50);
    // The first 25 dented the plate by half, so this one finishes it, and the next falls on a
    // plate already lost and must not weaken the door again.
    Strike(zone, 25);
    Strike(zone, 25);
    EXPECT_FALSE(zone->CanDrill());
    EXPECT_TRUE(root->Find("PlateA/Pieces")->IsActive());
    EXPECT_FALSE(root->Find("PlateB/Pieces")->IsActive());

    // Of 250, or of the 200 that are left without the plate.
    Strike(door, 100);
    // The dent is the share of health lost in percent: 100 of 250 gives 40, and 100 of 200 gives
    // 50. A plate charged twice would leave 150 and a dent of about 67.
    EXPECT_FLOAT_EQ(DentOf(root, "Leaf"), initializations > 0 ? 50 : 40);
  }
}

TEST_F(Obstacles, ADoorFallsCleanlyLongAfterItsBarHasVanished) {
  DrillableObstacle* door = PlaceCounted("wood_door");
  Strike(door->GetNode()->Find("TopBar")->Get<DoorPart>(), 50);
  // The bar is gone before the door falls, so the fall has to cope with a part that has nothing
  // left to show.
  StepSeconds(3);
  Strike(door, 175);
  Step(5);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(door->GetNode()->Find("TopBar")->GetAllInChildren<engine::MeshRenderer>().empty());
}

// A brick that flies at the camera is seen large and in full sun, where a face of one flat colour reads as a slab.
TEST_F(Obstacles, EveryBrickOfABurstWallIsShadedAcrossItsFaces) {
  DrillableObstacle* wall = PlaceCounted("wall");
  // The wall is not struck here, so its pieces are still switched off and would be left out
  // without Inactive::Include.
  const auto bricks =
      wall->GetNode()->Find("Pieces")->GetAllInChildren<engine::MeshRenderer>(engine::Inactive::Include);
  ASSERT_THAT(bricks, testing::SizeIs(testing::Gt(20)));
  for (const engine::MeshRenderer* brick : bricks) {
    SCOPED_TRACE(brick->GetNode()->name);
    const engine::Mesh& mesh = *brick->SharedMesh();
    const auto brightness = [&](std::uint32_t vertex) {
      const engine::Color& colour = mesh.colors[vertex];
      return colour.r + colour.g + colour.b;
    };
    // Brightness sums three channels and so runs from 0 to 3; starting each bound at the opposite
    // end lets the first triangle set both.
    float darkest = 3, lightest = 0;
    int flat = 0, triangles = 0;
    for (const auto& indices : mesh.submeshes) {
      for (std::size_t i = 0; i + 2 < indices.size(); i += 3, ++triangles) {
        const float a = brightness(indices[i]), b = brightness(indices[i + 1]), c = brightness(indices[i + 2]);
        // A triangle is flat when its three corners are equally bright. Fewer than a quarter may
        // be: of 12 triangles, at most 2.
        flat += a == b && b == c;
        darkest = std::min({darkest, a, b, c});
        lightest = std::max({lightest, a, b, c});
      }
    }
    EXPECT_GT(lightest - darkest, 0.1f);
    EXPECT_LT(flat, triangles / 4);
  }
}

TEST_F(Obstacles, TheReportWaitsForTheInterstitialOnlyIfOneStarts) {
  struct Case {
    bool online, available, starts;
    engine::Event<> framework::AdEvents::* ending;
  };
  // The first three rows are offline, without an ad, and with an ad that does not start, so the
  // report may not wait for an event. In the last two an ad starts, and either way of ending it
  // must release the report.
  const Case cases[] = {{false, true, true, nullptr},
                        {true, false, true, nullptr},
                        {true, true, false, nullptr},
                        {true, true, true, &framework::AdEvents::EventInterstitialAdClosed},
                        {true, true, true, &framework::AdEvents::EventInterstitialAdShowFailed}};
  for (const Case& each : cases) {
    engine::Global<engine::Application>().networkReachable = each.online;
    ads->available = each.available;
    ads->starts = each.starts;
    ads->asked.clear();
    DrillableObstacle* wall = PlaceCounted("wall", R"("components": {"WallEntity": {"showInterAfterDestroy": true}})");

    Strike(wall, 1000);
    // The report is held back for about two seconds after the break, so nothing may be heard at
    // 1.9 s, while at 2.1 s the ad has been asked for or the report has gone out.
    StepSeconds(1.9f);
    EXPECT_TRUE(wall->IsTriggered());
    EXPECT_EQ(reports, 0);
    StepSeconds(0.2f);
    // The condition serves as the length of the list: one placement if online and available,
    // otherwise none. The third row therefore expects the request although no ad starts.
    EXPECT_EQ(ads->asked, std::vector<std::string>(each.online && each.available, "destroy_obstacle"));
    if (each.ending) {
      EXPECT_EQ(reports, 0);
      (ads->Events().*each.ending).Raise();
    }
    EXPECT_EQ(reports, 1);
    // The ads object is shared by all rows, so a handler left behind would also answer the ad of a
    // later one.
    EXPECT_FALSE(ads->Events().EventInterstitialAdClosed.HasHandlers());
    EXPECT_FALSE(ads->Events().EventInterstitialAdShowFailed.HasHandlers());
  }
}

}  // namespace
}  // namespace gameplay
