#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
  /// The node of the collider's body, or the collider's own if it has none.
  Node* BodyNode() const;

  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  /// How far the ray, or the centre of the cast shape, has come.
  float distance = 0;
};

/// Which colliders a query looks at. A bare mask converts to it.
struct QueryFilter {
  enum class Triggers { Hit, Ignore };

  QueryFilter(LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit)
      : layers(layers), triggers(triggers) {}

  LayerMask layers;
  Triggers triggers;
};

/// Questions about the colliders that are switched on, answered for where their nodes are at this moment.
///
/// Lists come nearest (for overlaps, deepest) first, and older colliders first among equals. A cast does not hit a
/// collider that it starts in, except for `SphereCastAll`, which lists those with distance 0 and their point nearest to
/// the origin.
class Physics {
 public:
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, QueryFilter filter = {});
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, QueryFilter filter = {});
  static std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});

  static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                              QueryFilter filter = {});
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                               QueryFilter filter = {});
  static std::optional<RaycastHit> BoxCast(const Ray& ray, Vec3 halfExtents, Quat rotation,
                                           float maxDistance = kInfinity, QueryFilter filter = {});

  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
  static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, QueryFilter filter = {});

  static Vec3 Gravity();
  static bool LayersCollide(int a, int b);

  /// The real time spent inside the solver's steps since the engine started, in seconds. For statistics only.
  static double SecondsInSolver();
};

}  // namespace engine
