#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Reuses instances instead of destroying them. The instances stay in their scene, which owns them; those that it
/// destroys drop out of the pool.
template <class T>
class ComponentPool {
 public:
  ComponentPool() = default;
  explicit ComponentPool(std::function<T*()> create) : create(std::move(create)) {}

  /// An idle instance, oldest first, or else a new one; active either way.
  T* Rent() {
    std::erase_if(idle, [](const Ref<T>& item) { return !item; });
    T* item = idle.empty() ? create() : idle.front().Get();
    std::erase(idle, item);
    item->GetNode()->SetActive(true);
    return item;
  }

  /// Deactivates the instance and keeps it. Returning it twice keeps it once.
  void Return(T* item) {
    if (!item || std::ranges::count(idle, item, &Ref<T>::Get) > 0) return;
    idle.emplace_back(item);
    item->GetNode()->SetActive(false);
  }

  int IdleCount() const { return static_cast<int>(std::ranges::count_if(idle, &Ref<T>::Get)); }

  /// Destroys the idle instances.
  void Clear() {
    for (const Ref<T>& item : std::exchange(idle, {})) {
      if (item) item->GetNode()->Destroy();
    }
  }

 private:
  std::function<T*()> create;
  std::vector<Ref<T>> idle;
};

}  // namespace engine
