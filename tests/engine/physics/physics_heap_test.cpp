#include "engine/physics/internal/physics_heap.h"

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/link.h"
#include "engine/physics/joint.h"
#include "physics_test.h"

namespace engine::internal {
namespace {

using PhysicsHeapTest = PhysicsTest;

TEST_F(PhysicsHeapTest, BodiesJointsAndTheirBulletObjectsLiveInIt) {
  MakeFloor();
  Rigidbody* crate = MakeCrate({0, 1, 0});
  Node* hinged = Make("Hinged", {1, 1, 0}, R"("SphereCollider": {"radius": 0.2}, "Rigidbody": {"mass": 1})");
  hinged->Add<Joint>()->Connect(crate);
  StepFixed(3);

  const BlockHeap& heap = PhysicsHeap();
  Body* body = Body::Of(*crate);
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(heap.Owns(body));
  EXPECT_TRUE(heap.Owns(body->actor.object.getCollisionShape()));
  EXPECT_TRUE(heap.Owns(body->actor.object.getBroadphaseHandle()));
  ASSERT_FALSE(body->links.empty());
  EXPECT_TRUE(heap.Owns(body->links.front()));

  auto* stray = new btSphereShape(1);
  EXPECT_TRUE(heap.Owns(stray)) << "Bullet's own allocator goes there too";
  delete stray;
}

}  // namespace
}  // namespace engine::internal
