/*
 * Checks that the bodies, joints and Bullet objects of a running simulation are allocated from the
 * physics heap, and that a block too large for it is taken from elsewhere and can still be given
 * back.
 */
#include "engine/physics/internal/physics_heap.h"

#include "engine/core/global.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/link.h"
#include "engine/physics/internal/simulation.h"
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

  const auto& world = Global<Simulation>().world;
  // The count is asserted first, as the loop below would pass on an empty world without checking
  // anything.
  ASSERT_EQ(world.getNumCollisionObjects(), 3) << "the floor and two bodies";
  for (int index = 0; index < world.getNumCollisionObjects(); ++index) {
    EXPECT_TRUE(heap.Owns(world.getCollisionObjectArray()[index])) << index;
  }
  ASSERT_EQ(world.getNumConstraints(), 1);
  EXPECT_TRUE(heap.Owns(world.getConstraint(0)));

  // Bullet's shapes have their own operator new, which calls Bullet's aligned allocator, so a
  // plain new shows where that allocator takes its memory.
  auto* stray = new btSphereShape(1);
  EXPECT_TRUE(heap.Owns(stray)) << "Bullet's own allocator goes there too";
  delete stray;
}

TEST(PhysicsHeapFallbackTest, WhatItCannotHoldComesFromMallocAndGoesBackThere) {
  // This is one byte more than the largest block, and the write below lands on that last byte to
  // show that the whole size is usable.
  void* block = TakeFromPhysicsHeap(BlockHeap::kLargest + 1);
  ASSERT_NE(block, nullptr);
  EXPECT_FALSE(PhysicsHeap().Owns(block));
  static_cast<char*>(block)[BlockHeap::kLargest] = 1;
  GiveToPhysicsHeap(block);
  GiveToPhysicsHeap(nullptr);
}

}  // namespace
}  // namespace engine::internal
