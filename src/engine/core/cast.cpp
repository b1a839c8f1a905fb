#include "engine/core/cast.h"

#include <algorithm>

namespace engine {

void CastMemo::Add(const std::type_info& type, std::ptrdiff_t offset) {
  // Kept at most half full, so that a search soon meets an empty slot.
  if (2 * (count + 1) > slots.size()) {
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(std::max<std::size_t>(64, 2 * slots.size())));
    mask = slots.size() - 1;
    count = 0;
    for (const Slot& slot : old) {
      if (slot.type) Add(*slot.type, slot.offset);
    }
  }
  std::size_t i = SlotOf(type);
  while (slots[i].type) i = (i + 1) & mask;
  slots[i] = {&type, offset};
  ++count;
}

}  // namespace engine
