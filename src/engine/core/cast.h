#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// Remembers, for each class of object, how far a cast moves the pointer, or that it fails.
class CastMemo {
 public:
  static constexpr std::ptrdiff_t kFails = std::numeric_limits<std::ptrdiff_t>::min();

  /// Null for a class that it has not seen.
  const std::ptrdiff_t* Find(const std::type_info& type) const {
    if (slots.empty()) return nullptr;
    for (std::size_t i = SlotOf(type);; i = (i + 1) & mask) {
      if (slots[i].type == &type) return &slots[i].offset;
      if (!slots[i].type) return nullptr;
    }
  }

  void Add(const std::type_info& type, std::ptrdiff_t offset);

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };

  std::size_t SlotOf(const std::type_info& type) const {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&type) >> 4) * 0x9E3779B97F4A7C15u >> 32) & mask;
  }

  std::vector<Slot> slots;
  std::size_t mask = 0;
  std::size_t count = 0;
};

/// The same as `dynamic_cast<T*>(object)`, but each class of object pays for the real cast only once. `From` must be
/// an unambiguous base of every object passed, as `Component` is of every component: then the cast moves a pointer
/// by the same amount for all objects of one class. Finding components by class is frequent enough to matter.
template <class T, class From>
T* CachedCast(From* object) {
  if constexpr (std::is_convertible_v<From*, T*>) {
    return object;
  } else {
    if (!object) return nullptr;
    thread_local CastMemo memo;
    const std::type_info& type = typeid(*object);
    auto* const bytes = reinterpret_cast<std::byte*>(const_cast<std::remove_const_t<From>*>(object));
    std::ptrdiff_t offset = 0;
    if (const std::ptrdiff_t* known = memo.Find(type)) {
      offset = *known;
    } else {
      T* cast = dynamic_cast<T*>(object);
      offset = cast ? reinterpret_cast<const std::byte*>(cast) - bytes : CastMemo::kFails;
      memo.Add(type, offset);
    }
    return offset == CastMemo::kFails ? nullptr : reinterpret_cast<T*>(bytes + offset);
  }
}

}  // namespace engine
