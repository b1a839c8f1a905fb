#pragma once

#include <cstddef>
#include <memory>

namespace engine {

namespace detail {
std::size_t NextGlobalIndex();
void* FindGlobal(std::size_t index);
void* AddGlobal(std::size_t index, std::shared_ptr<void> (*make)());

template <class T>
std::size_t GlobalIndex() {
  static const std::size_t index = NextGlobalIndex();
  return index;
}
}  // namespace detail

/// The running engine's `T` if it has been made and not yet torn down, else null. Destructors of assets and of other
/// globals use this form.
template <class T>
T* FindGlobal() {
  return static_cast<T*>(detail::FindGlobal(detail::GlobalIndex<T>()));
}

/// Process-wide state: the running engine's one `T`, default-constructed on first use. Globals outlive every scene,
/// container and cached asset, and then go in the reverse order of their making, so the next engine starts clean.
/// Asking for one that is already gone throws.
template <class T>
T& Global() {
  if (T* found = FindGlobal<T>()) return *found;
  const auto make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  return *static_cast<T*>(detail::AddGlobal(detail::GlobalIndex<T>(), make));
}

}  // namespace engine
