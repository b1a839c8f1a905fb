#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace gameplay {

/// One collider struck by a sphere cast.
template <class T>
struct CastInfo {
  engine::Ref<T> HitObject;
  engine::Vec3 HitPoint;
  /// The direction of the cast.
  engine::Vec3 Direction;
};

/// Sweeps a sphere along an endless ray and collects the `T` of each collider that it meets, nearest first: the one on
/// the collider's node or else the nearest above it. A `T` with several colliders is listed once for each.
class SphereCasting {
 public:
  static constexpr int kDefaultMaxResults = 30;

  template <class T>
  std::vector<CastInfo<T>> Cast(const engine::Ray& ray, float radius, engine::LayerMask layerMask,
                                int maxResults) const {
    std::vector<CastInfo<T>> found;
    for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(ray, radius, engine::kInfinity, layerMask)) {
      if (maxResults-- <= 0) break;
      if (T* target = hit.collider->GetNode()->template GetInParents<T>()) {
        found.push_back({target, hit.point, ray.direction});
      }
    }
    return found;
  }

  template <class T>
  std::vector<CastInfo<T>> Cast(engine::Vec3 origin, engine::Vec3 direction, float radius,
                                engine::LayerMask layerMask) const {
    return Cast<T>(engine::Ray(origin, direction), radius, layerMask, kDefaultMaxResults);
  }
};

/// For props, which carry their own.
class SphereCaster final : public engine::Component, public SphereCasting {};

/// For services; the game scene binds one.
class SphereCasterController final : public engine::Object, public SphereCasting {};

}  // namespace gameplay
