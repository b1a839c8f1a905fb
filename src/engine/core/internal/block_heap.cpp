#include "engine/core/internal/block_heap.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <bit>
#include <cstdint>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define CLAWBIT_LEAK_CHECKED 1
#endif
#endif

namespace engine::internal {
namespace {

/// The alignment of every block, and the step of the small classes.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestSmall = 1024;
constexpr int kSmallClasses = kLargestSmall / kGrain;
/// The stretch is taken into use a huge page at a time, so that each can be one.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

constexpr std::size_t RoundUp(std::size_t size, std::size_t step) { return (size + step - 1) / step * step; }

int ClassOf(std::size_t size) {
  if (size <= kLargestSmall) return static_cast<int>(RoundUp(std::max<std::size_t>(size, 1), kGrain) / kGrain) - 1;
  return kSmallClasses + std::bit_width(size - 1) - std::bit_width(kLargestSmall);
}

constexpr std::size_t SizeOfClass(int sizeClass) {
  if (sizeClass < kSmallClasses) return (static_cast<std::size_t>(sizeClass) + 1) * kGrain;
  return kLargestSmall << (sizeClass - kSmallClasses + 1);
}

/// Lies just before its block. Under the address sanitizer it is poisoned, and so is every free block, so that a write
/// past the end of a block or into a freed one is caught rather than corrupting the lists.
struct Header {
  /// The next free block of the class, while this one is free.
  char* nextFree;
  std::uint32_t sizeClass;
};
static_assert(sizeof(Header) <= kGrain);
static_assert(alignof(std::max_align_t) <= kGrain);

Header* HeaderOf(void* block) {
  auto* header = reinterpret_cast<Header*>(static_cast<char*>(block) - kGrain);
  ASAN_UNPOISON_MEMORY_REGION(header, kGrain);
  return header;
}

void Seal(Header* header) { ASAN_POISON_MEMORY_REGION(header, kGrain); }

}  // namespace

static_assert(SizeOfClass(BlockHeap::kClasses - 1) == BlockHeap::kLargest);

BlockHeap::BlockHeap(std::size_t capacity) {
  const std::size_t length = RoundUp(capacity, kHugePage);
  // One huge page more, to start on a boundary of one.
  void* reserved = mmap(nullptr, length + kHugePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (reserved == MAP_FAILED) return;
  const auto start = RoundUp(reinterpret_cast<std::uintptr_t>(reserved), kHugePage);
  const std::size_t lead = start - reinterpret_cast<std::uintptr_t>(reserved);
  if (lead) munmap(reserved, lead);
  munmap(reinterpret_cast<char*>(start) + length, kHugePage - lead);
  begin = top = committed = reinterpret_cast<char*>(start);
  end = begin + length;
#ifdef MADV_HUGEPAGE
  // A hint: without it the memory is the same, in small pages.
  madvise(begin, length, MADV_HUGEPAGE);
#endif
}

BlockHeap::~BlockHeap() {
  if (!begin) return;
#ifdef CLAWBIT_LEAK_CHECKED
  if (committed > begin) __lsan_unregister_root_region(begin, committed - begin);
#endif
  ASAN_UNPOISON_MEMORY_REGION(begin, end - begin);
  munmap(begin, end - begin);
}

void* BlockHeap::Allocate(std::size_t size) {
  if (size > kLargest) return nullptr;
  const int sizeClass = ClassOf(size);
  const std::lock_guard guard(lock);
  char* block = freeBlocks[sizeClass];
  if (block) {
    Header* header = HeaderOf(block);
    freeBlocks[sizeClass] = header->nextFree;
    Seal(header);
  } else {
    const std::size_t step = kGrain + SizeOfClass(sizeClass);
    if (static_cast<std::size_t>(end - top) < step) return nullptr;
    if (static_cast<std::size_t>(committed - top) < step) {
      char* const upTo = begin + RoundUp(top + step - begin, kHugePage);
      if (mprotect(committed, upTo - committed, PROT_READ | PROT_WRITE) != 0) return nullptr;
#ifdef CLAWBIT_LEAK_CHECKED
      // Blocks here may hold the only pointers to memory of the general heap, so the leak checker has to read them.
      if (committed > begin) __lsan_unregister_root_region(begin, committed - begin);
      __lsan_register_root_region(begin, upTo - begin);
#endif
      ASAN_POISON_MEMORY_REGION(committed, upTo - committed);
      committed = upTo;
    }
    block = top + kGrain;
    top += step;
    Header* header = HeaderOf(block);
    header->sizeClass = static_cast<std::uint32_t>(sizeClass);
    Seal(header);
  }
  ASAN_UNPOISON_MEMORY_REGION(block, size);
  return block;
}

void BlockHeap::Free(void* block) {
  const std::lock_guard guard(lock);
  Header* header = HeaderOf(block);
  const auto sizeClass = header->sizeClass;
  header->nextFree = freeBlocks[sizeClass];
  Seal(header);
  freeBlocks[sizeClass] = static_cast<char*>(block);
  ASAN_POISON_MEMORY_REGION(block, SizeOfClass(static_cast<int>(sizeClass)));
}

std::size_t BlockHeap::Used() const {
  const std::lock_guard guard(lock);
  return top - begin;
}

}  // namespace engine::internal
