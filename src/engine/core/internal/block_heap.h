#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CLAWBIT_ADDRESS_SANITIZED 1
#endif
#endif

namespace engine::internal {

/// A heap of small blocks in a stretch of address space of its own, which the kernel is asked to back with huge pages.
/// Objects that are walked over by the thousand every frame then lie in a few large pages, and the processor finds
/// their addresses without walking its page tables; where the kernel has no huge pages it is a plain heap.
///
/// A block is rounded up to a size class: steps of 16 bytes up to a kilobyte, then four steps to each doubling. A freed
/// block waits for the next of its class, and nothing is given back to the system, so the memory stays at the most that
/// was ever in use. When the stretch is full, or for a block larger than `kLargest`, `Allocate` gives null and the
/// caller takes the memory elsewhere; `Owns` tells the blocks apart when they come back. Freeing a block twice aborts.
/// Safe from any thread.
class BlockHeap {
 public:
  /// The most that one block may hold.
  static constexpr std::size_t kLargest = std::size_t{64} << 20;
  static constexpr int kClasses = 128;

  /// Reserves `capacity` bytes of address space, rounded up to whole huge pages, and uses none of it yet. With no
  /// address space to be had, every block comes from elsewhere. Freed blocks are only handed out again once
  /// `quarantine` bytes of others have been freed after them, so that the address sanitizer can catch a stale pointer.
  explicit BlockHeap(std::size_t capacity, std::size_t quarantine = 0);
  ~BlockHeap();
  BlockHeap(const BlockHeap&) = delete;
  BlockHeap& operator=(const BlockHeap&) = delete;

  /// At least `size` bytes, aligned to 16, or null.
  void* Allocate(std::size_t size);
  /// Takes back a block that `Allocate` gave.
  void Free(void* block);
  bool Owns(const void* block) const {
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return address >= reinterpret_cast<std::uintptr_t>(begin) && address < reinterpret_cast<std::uintptr_t>(end);
  }
  /// Bytes of the stretch handed out so far, free blocks and their headers included.
  std::size_t Used() const;

 private:
  void Release(char* block);

  char* begin = nullptr;
  char* end = nullptr;
  /// Blocks come from here on...
  char* top = nullptr;
  /// ...and the stretch can be written up to here.
  char* committed = nullptr;
  std::array<char*, kClasses> freeBlocks{};
  /// Freed blocks that are not yet free, oldest first.
  char* oldestHeld = nullptr;
  char* newestHeld = nullptr;
  std::size_t held = 0;
  const std::size_t quarantine;
  mutable std::mutex lock;
};

}  // namespace engine::internal
