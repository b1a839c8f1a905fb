#include "engine/core/internal/block_heap.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef CLAWBIT_ADDRESS_SANITIZED
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::internal {
namespace {

/// The alignment of every block, and the step of the small classes.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestSmall = 1024;
constexpr int kSmallClasses = kLargestSmall / kGrain;
/// Classes to each doubling above the small ones, so that an array grown to a power of two, with the few bytes that
/// an aligning allocator adds, wastes a fifth of its block and not half.
constexpr int kStepsPerDoubling = 4;
/// The stretch is taken into use a huge page at a time, so that each can be one.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

constexpr std::size_t RoundUp(std::size_t size, std::size_t step) { return (size + step - 1) / step * step; }

int ClassOf(std::size_t size) {
  if (size <= kLargestSmall) return static_cast<int>(RoundUp(std::max<std::size_t>(size, 1), kGrain) / kGrain) - 1;
  // Above half of the next power of two, in steps of an eighth of it.
  const int doubling = std::bit_width(size - 1);
  const std::size_t half = std::size_t{1} << (doubling - 1);
  const auto step = static_cast<int>(RoundUp(size - half, half / kStepsPerDoubling) / (half / kStepsPerDoubling));
  return kSmallClasses + (doubling - std::bit_width(kLargestSmall)) * kStepsPerDoubling + step - 1;
}

constexpr std::size_t SizeOfClass(int sizeClass) {
  if (sizeClass < kSmallClasses) return (static_cast<std::size_t>(sizeClass) + 1) * kGrain;
  const std::size_t half = kLargestSmall << ((sizeClass - kSmallClasses) / kStepsPerDoubling);
  return half + half / kStepsPerDoubling * ((sizeClass - kSmallClasses) % kStepsPerDoubling + 1);
}

/// Lies just before its block. Under the address sanitizer it is poisoned, and so are the blocks not in use, so that a
/// write past the end of a block or into a freed one is caught rather than corrupting the lists.
struct Header {
  /// The next free block of the class, or the next one held back after this, while this one is freed.
  char* nextFree;
  std::uint32_t sizeClass;
  bool isFree;
};
static_assert(sizeof(Header) <= kGrain);
static_assert(alignof(std::max_align_t) <= kGrain);
static_assert(SizeOfClass(BlockHeap::kClasses - 1) == BlockHeap::kLargest);

Header* HeaderOf(void* block) {
  auto* header = reinterpret_cast<Header*>(static_cast<char*>(block) - kGrain);
  ASAN_UNPOISON_MEMORY_REGION(header, kGrain);
  return header;
}

void Seal(Header* header) { ASAN_POISON_MEMORY_REGION(header, kGrain); }

}  // namespace

BlockHeap::BlockHeap(std::size_t capacity, std::size_t quarantine) : quarantine(quarantine) {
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
#ifdef CLAWBIT_ADDRESS_SANITIZED
  // Blocks may hold the only pointers to memory of the general heap, so the leak checker has to read them. It reads
  // only the part that can be read.
  __lsan_register_root_region(begin, length);
#endif
}

BlockHeap::~BlockHeap() {
  if (!begin) return;
#ifdef CLAWBIT_ADDRESS_SANITIZED
  __lsan_unregister_root_region(begin, end - begin);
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
    header->isFree = false;
    Seal(header);
  } else {
    const std::size_t step = kGrain + SizeOfClass(sizeClass);
    if (static_cast<std::size_t>(end - top) < step) return nullptr;
    if (static_cast<std::size_t>(committed - top) < step) {
      char* const upTo = begin + RoundUp(top + step - begin, kHugePage);
      if (mprotect(committed, upTo - committed, PROT_READ | PROT_WRITE) != 0) return nullptr;
      ASAN_POISON_MEMORY_REGION(committed, upTo - committed);
      committed = upTo;
    }
    block = top + kGrain;
    top += step;
    Header* header = HeaderOf(block);
    *header = {.nextFree = nullptr, .sizeClass = static_cast<std::uint32_t>(sizeClass), .isFree = false};
    Seal(header);
  }
  ASAN_UNPOISON_MEMORY_REGION(block, size);
  return block;
}

void BlockHeap::Free(void* block) {
  const std::lock_guard guard(lock);
  Header* header = HeaderOf(block);
  if (header->isFree || header->sizeClass >= kClasses) {
    std::fprintf(stderr, "The block at %p was freed twice, or its header overwritten\n", block);
    std::abort();
  }
  header->isFree = true;
  const std::size_t size = SizeOfClass(static_cast<int>(header->sizeClass));
#ifdef CLAWBIT_ADDRESS_SANITIZED
  // The leak checker reads freed blocks too, and the pointers that they held would keep their targets reachable.
  ASAN_UNPOISON_MEMORY_REGION(block, size);
  std::memset(block, 0, size);
#endif
  ASAN_POISON_MEMORY_REGION(block, size);
  if (quarantine == 0) {
    Seal(header);
    Release(static_cast<char*>(block));
    return;
  }
  header->nextFree = nullptr;
  held += size;
  Seal(header);
  if (newestHeld) {
    Header* newest = HeaderOf(newestHeld);
    newest->nextFree = static_cast<char*>(block);
    Seal(newest);
  } else {
    oldestHeld = static_cast<char*>(block);
  }
  newestHeld = static_cast<char*>(block);
  while (held > quarantine) {
    char* const oldest = oldestHeld;
    Header* header = HeaderOf(oldest);
    oldestHeld = header->nextFree;
    if (!oldestHeld) newestHeld = nullptr;
    held -= SizeOfClass(static_cast<int>(header->sizeClass));
    Seal(header);
    Release(oldest);
  }
}

void BlockHeap::Release(char* block) {
  Header* header = HeaderOf(block);
  header->nextFree = freeBlocks[header->sizeClass];
  freeBlocks[header->sizeClass] = block;
  Seal(header);
}

std::size_t BlockHeap::Used() const {
  const std::lock_guard guard(lock);
  return top - begin;
}

}  // namespace engine::internal
