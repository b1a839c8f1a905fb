/*
 * Compares CachedCast with dynamic_cast over a small family of classes that have interfaces in
 * different places. The first test repeats the casts on three objects, and the second puts a
 * hundred further classes between two casts of one object. Both start from a Base pointer, so the
 * class has to be found at run time.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

#include "engine/core/cast.h"

namespace engine {
namespace {

struct Base {
  virtual ~Base() = default;
  int base = 1;
};
struct Heard {
  virtual ~Heard() = default;
  int heard = 2;
};
struct Seen {
  virtual ~Seen() = default;
  int seen = 3;
};
struct Middle : Base {
  int middle = 4;
};
// The interfaces sit behind the base, so a cast to them has to move the pointer.
struct Both : Middle, Heard, Seen {};
struct OnlyHeard : Base, Heard {};

template <int N>
struct Numbered : Base {};

TEST(CachedCastTest, AgreesWithDynamicCastOnEveryCallForEachClass) {
  Both both;
  OnlyHeard onlyHeard;
  Middle middle;
  // From the second round on, the same class and target have been asked for before, so a
  // remembered answer is compared too, misses included.
  for (int round = 0; round < 3; ++round) {
    for (Base* object : std::array<Base*, 3>{&both, &onlyHeard, &middle}) {
      EXPECT_EQ(CachedCast<Heard>(object), dynamic_cast<Heard*>(object));
      EXPECT_EQ(CachedCast<Seen>(object), dynamic_cast<Seen*>(object));
      EXPECT_EQ(CachedCast<Middle>(object), dynamic_cast<Middle*>(object));
      EXPECT_EQ(CachedCast<const Seen>(static_cast<const Base*>(object)), dynamic_cast<const Seen*>(object));
    }
  }
  EXPECT_EQ(CachedCast<Seen>(static_cast<Base*>(&both))->seen, 3);
  EXPECT_EQ(CachedCast<Heard>(static_cast<Base*>(nullptr)), nullptr);
}

TEST(CachedCastTest, KeepsItsAnswersWhenItHasSeenManyClasses) {
  // Expands to Numbered<0> through Numbered<99>, one object of each, so a position in the array is
  // also its class number.
  const auto all = []<int... N>(std::integer_sequence<int, N...>) {
    return std::array<std::unique_ptr<Base>, sizeof...(N)>{std::make_unique<Numbered<N>>()...};
  }(std::make_integer_sequence<int, 100>());
  Both both;
  EXPECT_NE(CachedCast<Heard>(static_cast<Base*>(&both)), nullptr);
  for (const auto& object : all) EXPECT_EQ(CachedCast<Heard>(object.get()), nullptr);
  EXPECT_EQ(CachedCast<Heard>(static_cast<Base*>(&both)), static_cast<Heard*>(&both));
  EXPECT_EQ(CachedCast<Numbered<57>>(all[57].get()), all[57].get());
  // Numbered<58> is a sibling of Numbered<57>, so an answer kept for the wrong class would show
  // here.
  EXPECT_EQ(CachedCast<Numbered<57>>(all[58].get()), nullptr);
}

}  // namespace
}  // namespace engine
