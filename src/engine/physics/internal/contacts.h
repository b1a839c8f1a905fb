#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/collision.h"

class btPersistentManifold;

namespace engine::internal {

class Fixture;
struct Approach;

/// Remembers which colliders touch, and tells their listeners what each step has changed.
class Contacts {
 public:
  void Note(const btPersistentManifold& manifold);
  /// `moving` has run into `other` when that `fraction` of the step was over.
  void NoteSweep(Fixture& moving, Fixture& other, const Approach& approach, float fraction);
  /// Ends the step. Listeners may change anything, so nothing of the simulation's may be in use.
  void Report();

 private:
  using Key = std::uint64_t;

  struct Touch {
    Key key = 0;
    /// As the older collider sees it.
    Collision collision;
    bool trigger = false;
    float fraction = 1;
    float deepest = 0;
    std::int64_t firstStep = 0;
    std::int64_t lastStep = 0;
  };

  Touch* Find(const Fixture& a, const Fixture& b);
  Touch& Begin(Fixture& a, Fixture& b);
  /// `normal` and `impulse` act on `a`.
  void AddPoint(Touch& touch, const Fixture& a, ContactPoint contact, float gap, Vec3 impulse) const;

  std::unordered_map<Key, Touch> touches;
  std::int64_t step = 0;
};

}  // namespace engine::internal
