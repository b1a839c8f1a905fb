#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

/// Thrown when an empty `Ref` is followed. Like any exception it ends only the running callback or routine.
struct EmptyReference : std::logic_error {
  using logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyReference(const char* where);

/// The `Object` behind a pointer to a class or to one of its interfaces.
template <class T>
const Object* AsObject(const T* pointer) {
  if constexpr (std::derived_from<T, Object>) {
    return pointer;
  } else {
    return dynamic_cast<const Object*>(pointer);
  }
}

/// A pointer that does not own its target and reads as null once the target is destroyed. `T` is an `Object` or an
/// interface of one, and may be incomplete where the `Ref` is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target) {
    if (const Object* object = AsObject(target)) life = object->GetLife();
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : target(other.Get()), life(other.GetLife()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const std::shared_ptr<U>& shared) : Ref(static_cast<T*>(shared.get())) {}

  T* Get() const { return life.IsAlive() ? target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life.IsAlive()) ThrowEmptyReference(__PRETTY_FUNCTION__);
    return target;
  }

  /// The target as another class or interface; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  Life GetLife() const { return life; }

 private:
  T* target = nullptr;
  Life life;
};

}  // namespace engine
