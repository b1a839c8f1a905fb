#pragma once

#include "engine/inject/container.h"

namespace framework {

/// For the codec of a record's part that must come from a container instead of being constructed.
template <class T>
class CustomConverter {
 public:
  explicit CustomConverter(engine::Container& container) : _container(&container) {}

  /// Empty when the container has no `T`.
  engine::Ref<T> Create() const { return _container->TryResolve<T>(); }

  /// Fills the container's `T` from the document, and returns it.
  engine::Ref<T> Read(const engine::Reader& in) const {
    const engine::Ref<T> target = Create();
    if (target) in.ReadObject(dynamic_cast<engine::Object&>(*target));
    return target;
  }

 private:
  engine::Ref<engine::Container> _container;
};

}  // namespace framework
