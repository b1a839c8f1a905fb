#pragma once

#include <cstddef>
#include <new>

#include "engine/core/internal/block_heap.h"

namespace engine::internal {

/// Where Bullet's objects live, and ours that stand for them: a crowd's solver walks over thousands of them every step.
/// It lasts as long as the process does, so that they can be freed at any time.
BlockHeap& PhysicsHeap();

/// A block of the physics heap, or from malloc once that is full; null only if both are.
void* TakeFromPhysicsHeap(std::size_t size);
/// Takes back a block of either, or null.
void GiveToPhysicsHeap(void* block);

/// Puts the objects of `Derived`, which derives from it, in the physics heap.
template <class Derived>
struct InPhysicsHeap {
  static void* operator new(std::size_t size) {
    static_assert(alignof(Derived) <= alignof(std::max_align_t), "the heap aligns its blocks only so far");
    if (void* block = TakeFromPhysicsHeap(size)) return block;
    throw std::bad_alloc();
  }
  static void operator delete(void* block) { GiveToPhysicsHeap(block); }
};

}  // namespace engine::internal
