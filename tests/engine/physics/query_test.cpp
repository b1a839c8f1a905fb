/*
 * Checks the Physics rays, casts and overlaps against colliders made from JSON snippets. The first
 * test moves a node after the physics step and queries at once, so a query has to use the node's
 * present pose and not that of the last step. The second sets named nodes along one ray and
 * compares the names that come back, and their order, under different filters and query shapes.
 */
#include "engine/physics/physics.h"
#include "physics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::string NameOf(const Ref<Collider>& collider) { return collider->GetNode()->name; }
std::string NameOf(const RaycastHit& hit) { return NameOf(hit.collider); }

std::vector<std::string> Names(const auto& found) {
  std::vector<std::string> names;
  for (const auto& item : found) names.push_back(NameOf(item));
  return names;
}

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaysAndCastsFindTheSurfaceOfEveryShapeWhereItsNodeIsNow) {
  // The float is how far the shape reaches from its node towards the ray's origin, once scaled by
  // 2 and turned by 90 degrees about Y, which brings local X onto the ray. Box: 0.5 / 2 * 2 = 0.5.
  // Sphere: (0.4 + 0.1) * 2 = 1, as its offset then points back at the origin.
  const std::pair<const char*, float> shapes[] = {
      {R"("BoxCollider": {"size": [0.5, 1, 3]})", 0.5f},
      {R"("SphereCollider": {"radius": 0.4, "center": [0.1, 0, 0]})", 1.0f},
      {R"("CapsuleCollider": {"radius": 0.1, "height": 1.5, "axis": "X"})", 1.5f},
      {R"("MeshCollider": {"mesh": "box"})", 1.0f},
      {R"("MeshCollider": {"mesh": "box", "convex": true})", 1.0f}};
  for (const auto& [collider, reach] : shapes) {
    SCOPED_TRACE(collider);
    Node* node = Make("Target", {9, 9, 9}, collider);
    Step();
    node->SetLocalPose({0, 0, 10}, Euler(0, 90, 0), Vec3(2));
    const Ray ray({}, kForward);
    const float gap = 10 - reach;

    const RaycastHit hit = Physics::Raycast(ray).value();
    EXPECT_THAT(hit.point, IsNear(Vec3(0, 0, gap), 0.01f));
    EXPECT_THAT(hit.normal, IsNear(-kForward, 0.02f));
    EXPECT_NEAR(Physics::SphereCast(ray, 0.3f).value().distance, gap - 0.3f, 0.01f);
    EXPECT_NEAR(Physics::BoxCast(ray, Vec3(0.2f), {}).value().distance, gap - 0.2f, 0.01f);
    EXPECT_THAT(hit.collider->ClosestPoint({}), IsNear(hit.point, 0.02f));
    EXPECT_FALSE(Physics::Raycast(ray, gap - 0.1f));
    EXPECT_FALSE(Physics::Linecast({0, 3, 0}, {0, 3, 20}));
    node->DestroyImmediate();
    EXPECT_FALSE(Physics::Raycast(ray));
  }
}

TEST_F(QueryTest, FiltersAndOrder) {
  Make("Far", {0, 0, 9}, R"("SphereCollider": {})", R"("layer": "NPC")");
  Make("Around", {}, R"("BoxCollider": {})");
  Make("Trigger", {0, 0, 3}, R"("BoxCollider": {"isTrigger": true})");
  Make("Mover", {0, -1, 4}, R"("CharacterMover": {})");
  Make("Off", {0, 0, 5}, R"("BoxCollider": {"enabled": false})");
  Make("Undetected", {0, 0, 5}, R"("BoxCollider": {}, "Rigidbody": {"detectCollisions": false})");
  Make("Behind", {0, 0, -4}, R"("BoxCollider": {})");
  Make("Aside", {1.2f, 0, 7}, R"("BoxCollider": {})");
  const Ray ray({}, kForward);

  EXPECT_THAT(Names(Physics::RaycastAll(ray)), ElementsAre("Trigger", "Far"));
  EXPECT_EQ(NameOf(*Physics::Raycast(ray, kInfinity, LayerMask::Of({"NPC"}))), "Far");
  // A finite reach whose square is too large for a float still has to work.
  EXPECT_EQ(NameOf(*Physics::Raycast(ray, 1e38f, {LayerMask::All(), QueryFilter::Triggers::Ignore})), "Far");
  // The cast starts inside Around, which the single query passes over, while SphereCastAll lists
  // it first.
  EXPECT_EQ(NameOf(*Physics::SphereCast(ray, 1)), "Trigger");
  EXPECT_THAT(Names(Physics::SphereCastAll(ray, 1)), ElementsAre("Around", "Trigger", "Aside", "Far"));
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 8.2f}, 1.1f)), ElementsAre("Far", "Aside"));
  // Turned by 90 degrees, the long half of 1.6 lies along Z and covers -3.6 to -0.4; unturned, it
  // lies along X and meets nothing.
  EXPECT_THAT(Names(Physics::OverlapBox({0, 0, -2}, {1.6f, 0.1f, 0.1f}, Euler(0, 90, 0))),
              testing::UnorderedElementsAre("Around", "Behind"));
  EXPECT_THAT(Physics::OverlapBox({0, 0, -2}, {1.6f, 0.1f, 0.1f}, {}), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
