#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Mesh;

/// A rope that hangs between two nodes, for the eye only: it pulls and touches nothing. Where its ends are further
/// apart than it is long it stretches, and keeps a slight sag. A rope that is taut, or nearly, lies in one smooth bow
/// however its ends move; only a slacker one hangs and swings freely.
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
  /// Where the ends are and how much rope the reel has paid out, at one moment of a frame.
  struct Reach {
    Vec3 from;
    Vec3 to;
    float reeled = 0;

    float Span() const { return glm::distance(from, to); }
    /// What the links add up to, in metres: never less than a little over the span.
    float Length() const;
    /// How far the middle could stand off the straight line if the rope were bent once there, in metres.
    float Room() const;
    /// From 1, for a rope no longer than its span, to 0 for one slack enough to hang freely.
    float Tautness() const;
  };

  void Update();
  void Straighten();
  void Swing(float seconds, const Reach& reach);
  /// Moves the points most of the way with the ends, as if they were drawn on the line between them.
  void Carry(const Reach& before, const Reach& after);
  void Tighten(const Reach& reach);
  void Bow(const Reach& reach);
  void ShapeTube();
  void AddRing(const Mat4& toLocal, Vec3 center, Quat frame, float v);

  std::vector<Vec3> points;
  std::vector<Vec3> velocities;
  /// The length that the points were laid out for.
  float laidOut = 0;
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
