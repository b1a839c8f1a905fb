/*
 * Exercises a heap that hands out blocks from one stretch of fixed size. Freed blocks go back to
 * the size class they came from, at once or, if the heap was given a quarantine, after enough
 * later frees. The tests follow block addresses to see which block is reused and when, fill blocks
 * with patterns to detect overlap, and share one heap between threads. A block freed twice must
 * abort, and in a build with AddressSanitizer memory outside the blocks in use must be poisoned.
 */
#include "engine/core/internal/block_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#ifdef CLAWBIT_ADDRESS_SANITIZED
#include <sanitizer/asan_interface.h>
#endif

namespace engine::internal {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

bool Aligned(const void* block) { return reinterpret_cast<std::uintptr_t>(block) % 16 == 0; }

TEST(BlockHeapTest, GivesAlignedBlocksThatDoNotOverlapAndReusesEachForItsOwnSizeClass) {
  BlockHeap heap(64 * kMegabyte);
  struct Case {
    std::size_t size;
    /// Shares its size class, so may take the freed block.
    std::size_t sameClass;
    /// Does not.
    std::size_t otherClass;
  };
  // The sizes sit at the edges of their classes. For example, 1025 and 1280 share one and 1281
  // starts the next. A size of 0 still gets a block of its own, from the class that reaches up to
  // 16.
  const Case cases[] = {
      {0, 16, 17},        {20, 32, 33},          {1010, 1024, 1025},           {1025, 1280, 1281},
      {5000, 5120, 4096}, {16407, 20480, 16384}, {kMegabyte, 1000000, 900000},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.size);
    void* first = heap.Allocate(test.size);
    void* second = heap.Allocate(test.size);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(Aligned(first) && Aligned(second));
    EXPECT_TRUE(heap.Owns(first) && heap.Owns(second));
    // The heap may place the second block on either side of the first, so the distance is taken
    // without its sign.
    const auto apart = static_cast<std::size_t>(std::abs(static_cast<char*>(second) - static_cast<char*>(first)));
    EXPECT_GE(apart, test.size + 16) << "a header between them";
    std::memset(first, 0xAA, test.size);
    // Written after the first block and before that is read, so an overlap would show as 0x55 in
    // it.
    std::memset(second, 0x55, test.size);
    EXPECT_TRUE(std::all_of(static_cast<unsigned char*>(first), static_cast<unsigned char*>(first) + test.size,
                            [](unsigned char byte) { return byte == 0xAA; }));

    heap.Free(first);
    // Asked for before the matching size, while the freed block is still waiting and could be
    // handed out wrongly.
    void* other = heap.Allocate(test.otherClass);
    EXPECT_NE(other, first);
    EXPECT_EQ(heap.Allocate(test.sameClass), first);
    heap.Free(other);
    // By the end of a round its blocks are in use again, so no free block is left to disturb the
    // next case.
    EXPECT_EQ(heap.Allocate(test.otherClass), other);
  }
}

TEST(BlockHeapTest, RefusesWhatItHasNoRoomForAndTellsItsBlocksFromOthers) {
  BlockHeap heap(2 * kMegabyte);
  void* big = heap.Allocate(kMegabyte);
  ASSERT_NE(big, nullptr);
  // Two blocks of a megabyte would fill the heap exactly, which leaves no room for their headers.
  // The refusal gives null and must not spoil the heap for smaller requests.
  EXPECT_EQ(heap.Allocate(kMegabyte), nullptr) << "a block takes a header besides its class";
  const std::size_t used = heap.Used();
  EXPECT_GT(used, kMegabyte);
  void* small = heap.Allocate(100);
  EXPECT_NE(small, nullptr) << "what is left still serves smaller blocks";
  EXPECT_GT(heap.Used(), used);

  heap.Free(big);
  // One byte less falls into the same class, so the freed block is found although the rest of the
  // heap is too small for it.
  EXPECT_EQ(heap.Allocate(kMegabyte - 1), big);

  BlockHeap roomy(BlockHeap::kLargest * 2);
  // The heap is twice as large as this, so it is the limit on a single block that refuses it.
  EXPECT_EQ(roomy.Allocate(BlockHeap::kLargest + 1), nullptr);
  void* largest = roomy.Allocate(BlockHeap::kLargest);
  ASSERT_NE(largest, nullptr);
  // Writes to the last byte to show that the block is usable to its end.
  static_cast<char*>(largest)[BlockHeap::kLargest - 1] = 1;

  const auto elsewhere = std::make_unique<char>();
  int onTheStack = 0;
  EXPECT_FALSE(heap.Owns(elsewhere.get()));
  EXPECT_FALSE(heap.Owns(&onTheStack));
  EXPECT_FALSE(heap.Owns(nullptr));
  // A block of another heap counts as foreign, just like memory from new, the stack or a null
  // pointer.
  EXPECT_FALSE(heap.Owns(largest));
}

TEST(BlockHeapTest, ThreadsShareItWithoutHandingOutABlockTwice) {
  BlockHeap heap(64 * kMegabyte);
  constexpr int kThreads = 4;
  std::vector<std::thread> threads;
  std::vector<bool> intact(kThreads, false);
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&heap, &intact, thread] {
      // Seeded with the thread's number, so each thread repeats its own sequence of sizes in every
      // run, whatever the timing between them.
      std::mt19937 random(thread);
      std::vector<std::pair<unsigned char*, std::size_t>> held;
      bool ok = true;
      for (int turn = 0; turn < 10000; ++turn) {
        // Caps a thread at 51 blocks. Four threads thus ask for some 20 million bytes at a time at
        // most, out of 64 megabytes.
        if (held.size() > 50 || (!held.empty() && random() % 3 == 0)) {
          // A copy and not a reference, because the pair is erased from the list below.
          const auto [block, size] = held[random() % held.size()];
          // Each thread fills its blocks with its own number plus one. A block given to two
          // threads would hold the other's number by the time it is freed.
          ok &= std::all_of(block, block + size, [&](unsigned char byte) { return byte == thread + 1; });
          heap.Free(block);
          std::erase(held, std::pair{block, size});
        } else {
          // Now and then a large one, so that the heap takes in more of its stretch while the others work.
          const std::size_t size = 1 + random() % (turn % 16 ? 3000 : 100000);
          auto* block = static_cast<unsigned char*>(heap.Allocate(size));
          std::memset(block, thread + 1, size);
          held.emplace_back(block, size);
        }
      }
      intact[thread] = ok;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(intact, std::vector<bool>(kThreads, true));
}

TEST(BlockHeapTest, HoldsFreedBlocksBackUntilAsManyBytesHaveBeenFreedAfterThem) {
  BlockHeap heap(4 * kMegabyte, 4096);
  // The second argument of the heap is the quarantine in bytes, here 4096.
  void* large = heap.Allocate(8192);
  heap.Free(large);
  EXPECT_EQ(heap.Allocate(8192), large) << "larger than the quarantine, so it passes straight through";

  std::array<void*, 4> small{};
  for (void*& block : small) block = heap.Allocate(1024);
  void* middle = heap.Allocate(3000);
  heap.Free(small[0]);
  heap.Free(small[1]);
  // The two freed blocks make 2048 bytes, which fit into the quarantine, so this request gets a
  // new block.
  EXPECT_NE(heap.Allocate(1024), small[0]);
  // Counting the sizes asked for, 1024 + 1024 + 3000 = 5048 exceeds 4096. Letting the oldest go
  // leaves 4024, so small[1] stays behind.
  heap.Free(middle);
  EXPECT_EQ(heap.Allocate(1024), small[0]) << "pushed out by the three kilobytes freed after it";
  // This pushes out small[1], and the next free pushes out middle, which leaves small[2] and
  // small[3] held back.
  heap.Free(small[2]);
  heap.Free(small[3]);
  EXPECT_EQ(heap.Allocate(3000), middle) << "one free pushes out what it must, oldest first";
  EXPECT_EQ(heap.Allocate(1024), small[1]);

  // Emptied and filled again.
  heap.Free(large);
  void* after = heap.Allocate(16);
  heap.Free(after);
  EXPECT_EQ(heap.Allocate(8192), large);
  EXPECT_NE(heap.Allocate(8192), after);
  // Within a class the block released last is handed out first. The quarantine let small[2] go
  // before small[3], so they return in reverse.
  EXPECT_EQ(heap.Allocate(1024), small[3]);
  EXPECT_EQ(heap.Allocate(1024), small[2]);
}

TEST(BlockHeapDeathTest, AbortsOnABlockFreedTwice) {
  BlockHeap heap(2 * kMegabyte);
  void* block = heap.Allocate(40);
  heap.Free(block);
  // The statement runs in a child process, so the abort does not end the test program, and the
  // message is matched against its error output.
  EXPECT_DEATH(heap.Free(block), "freed twice");
}

#ifdef CLAWBIT_ADDRESS_SANITIZED
TEST(BlockHeapTest, TheSanitizerSeesAccessOutsideTheBlocksInUse) {
  BlockHeap heap(4 * kMegabyte, 64);
  auto* block = static_cast<char*>(heap.Allocate(20));
  EXPECT_FALSE(__asan_region_is_poisoned(block, 20));
  // Although the class has room for 32 bytes, access ends at the 20 that were asked for.
  EXPECT_TRUE(__asan_address_is_poisoned(block + 20)) << "the rest of its size class";
  EXPECT_TRUE(__asan_address_is_poisoned(block - 1)) << "its header";
  EXPECT_TRUE(__asan_address_is_poisoned(block + 64)) << "the space not yet handed out";
  // A pattern without zeros, so that the zeros found at the end must come from the heap.
  std::memset(block, 0xAB, 20);
  heap.Free(block);
  EXPECT_TRUE(__asan_address_is_poisoned(block)) << "held back";
  // A block of 100 exceeds the quarantine of 64 and drives out the held one, which then waits in
  // its class, still poisoned.
  heap.Free(heap.Allocate(100));
  EXPECT_TRUE(__asan_address_is_poisoned(block)) << "free";
  EXPECT_EQ(heap.Allocate(32), block);
  // The block now serves a larger size of the same class, so bytes 20 to 31 have to be opened as
  // well.
  EXPECT_FALSE(__asan_region_is_poisoned(block, 32));
  EXPECT_TRUE(std::all_of(block, block + 20, [](char byte) { return byte == 0; }))
      << "a freed block keeps no pointers that would hide a leak";
}
#endif

}  // namespace
}  // namespace engine::internal
