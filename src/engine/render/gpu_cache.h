#pragma once

#include <memory>

namespace engine::internal {

/// The graphics device's copy of a mesh, texture or shader.
struct GpuResource {
  virtual ~GpuResource() = default;
};

/// Where an asset keeps its device copy, which is made on first use.
class GpuCache {
 public:
  void Clear() { resource.reset(); }
  /// Whether `Get` would find a copy.
  bool IsMade() const { return resource && !context.expired(); }

  /// The copy, made anew with `make` if there is none or it belongs to a context that has gone.
  template <class T, class Make>
  T& Get(const std::weak_ptr<const void>& current, Make make) {
    if (!resource || context.expired()) {
      resource = make();
      context = current;
    }
    return static_cast<T&>(*resource);
  }

 private:
  std::unique_ptr<GpuResource> resource;
  std::weak_ptr<const void> context;
};

}  // namespace engine::internal
