#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Mesh;

/// A rope that hangs between two nodes, for the eye only: it pulls and touches nothing. Where its ends are further
/// apart than it is long it stretches, and keeps a slight sag.
///
/// If its node has a `MeshRenderer`, it gives it a tube whose V coordinate counts metres from the far end.
class Rope : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnContentRead() override;
  int WakeOrder() const override { return kEngineOrder; }

  /// From `start` to `end`, in the world.
  std::span<const Vec3> Points() const { return points; }

  Ref<Node> start;
  Ref<Node> end;
  float length = 1;
  float radius = 0.02f;
  int segments = 20;
  /// The share of its swing that it loses in a second.
  float damping = 0.9f;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update();
  void Straighten();
  void Swing(float seconds, Vec3 from, Vec3 to);
  void Tighten(Vec3 from, Vec3 to);
  void ShapeTube();
  void AddRing(const Mat4& toLocal, Vec3 center, Quat frame, float v);

  std::vector<Vec3> points;
  std::vector<Vec3> velocities;
  std::shared_ptr<Mesh> tube;
  Subscription updates;
};

/// The reel of the `Rope` on its node.
class RopeCursor : public Component {
 public:
  /// Pays out or takes in rope until it is this long, in metres.
  void ChangeLength(float length);
  float Length() const;

 private:
  Rope& GetRope() const;
};

}  // namespace engine
