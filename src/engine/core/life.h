#pragma once

#include <cstdint>

namespace engine {

/// A counter that goes up when the object holding it ends. Slots are reused and never freed.
struct LifeSlot {
  std::uint32_t generation = 0;
  LifeSlot* nextFree = nullptr;
};

/// Tells whether one particular object still exists. It is cheap to copy and safe to keep for ever.
class Life {
 public:
  Life() = default;
  explicit Life(const LifeSlot* slot) : slot(slot), generation(slot ? slot->generation : 0) {}

  bool IsAlive() const { return slot && slot->generation == generation; }
  bool operator==(const Life&) const = default;

 private:
  const LifeSlot* slot = nullptr;
  std::uint32_t generation = 0;
};

}  // namespace engine
