#include "engine/physics/internal/physics_heap.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>

namespace engine::internal {
namespace {

/// Far more than a crowd of eighty takes, which is some tens of megabytes; the rest is only address space.
constexpr std::size_t kCapacity = std::size_t{256} << 20;
#ifdef CLAWBIT_ADDRESS_SANITIZED
/// Long enough that a stale pointer into the physics finds its block still freed.
constexpr std::size_t kQuarantine = std::size_t{32} << 20;
#else
constexpr std::size_t kQuarantine = 0;
#endif

/// Bullet aligns its blocks itself, over these. What it took before this ran came from malloc, which is where the
/// physics heap sends back what it does not own.
[[maybe_unused]] const bool kBulletInHeap = (btAlignedAllocSetCustom(&TakeFromPhysicsHeap, &GiveToPhysicsHeap), true);

}  // namespace

BlockHeap& PhysicsHeap() {
  // Never destroyed: objects of static lifetime may still free their blocks after `main` is over.
  static BlockHeap* const heap = new BlockHeap(kCapacity, kQuarantine);
  return *heap;
}

void* TakeFromPhysicsHeap(std::size_t size) {
  if (void* block = PhysicsHeap().Allocate(size)) return block;
  return std::malloc(size);
}

void GiveToPhysicsHeap(void* block) {
  if (PhysicsHeap().Owns(block)) {
    PhysicsHeap().Free(block);
  } else {
    std::free(block);
  }
}

}  // namespace engine::internal
