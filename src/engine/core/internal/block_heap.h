#pragma once

#include <array>
#include <cstddef>
#include <mutex>

namespace engine::internal {

/// A heap of small blocks in a stretch of address space of its own, which the kernel is asked to back with huge pages.
/// Objects that are walked over by the thousand every frame then lie in a few large pages, and the processor finds
/// their addresses without walking its page tables; where the kernel has no huge pages it is a plain heap.
///
/// A block is rounded up to a size class, steps of 16 bytes up to a kilobyte and powers of two above. A freed block
/// waits for the next of its class, and nothing is given back to the system, so the memory stays at the most that was
/// ever in use. When the stretch is full, or for a block larger than `kLargest`, `Allocate` gives null and the caller
/// takes the memory elsewhere; `Owns` tells the blocks apart when they come back. Safe from any thread.
class BlockHeap {
 public:
  /// The most that one block may hold.
  static constexpr std::size_t kLargest = std::size_t{64} << 20;
  static constexpr int kClasses = 80;

  /// Reserves `capacity` bytes of address space, rounded up to whole huge pages, and uses none of it yet. With no
  /// address space to be had, every block comes from elsewhere.
  explicit BlockHeap(std::size_t capacity);
  ~BlockHeap();
  BlockHeap(const BlockHeap&) = delete;
  BlockHeap& operator=(const BlockHeap&) = delete;

  /// At least `size` bytes, aligned to 16, or null.
  void* Allocate(std::size_t size);
  /// Takes back a block that `Allocate` gave.
  void Free(void* block);
  bool Owns(const void* block) const { return block >= begin && block < end; }
  /// Bytes of the stretch handed out so far, free blocks and their headers included.
  std::size_t Used() const;

 private:
  char* begin = nullptr;
  char* end = nullptr;
  /// Blocks come from here on...
  char* top = nullptr;
  /// ...and the stretch can be written up to here.
  char* committed = nullptr;
  std::array<char*, kClasses> freeBlocks{};
  mutable std::mutex lock;
};

}  // namespace engine::internal
