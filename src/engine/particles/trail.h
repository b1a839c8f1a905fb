#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// A ribbon that faces the camera along the way its node has just come. Disabling it clears it; call `Clear` after
/// moving the node to a new start. The texture's u runs from the head to the tail.
class Trail : public Renderer {
 public:
  Trail() { castShadows = receiveShadows = false; }

  void Describe(Fields& fields) override;
  void Clear() { points.clear(); }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list, const Camera& camera) override;
  bool FadesNear() const override { return false; }

  float seconds = 0.3f;  ///< How long a point of the way lasts.
  float spacing = 0.1f;  ///< The least distance between two points, in metres.
  /// Both over a point's life, from 0 at the head to 1; the width is in metres, whatever the node's scale.
  Curve width = Curve::Linear(0, 0.1f, 1, 0);
  Gradient color;

 private:
  struct Point {
    Vec3 position;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Follow();
  float LifeOf(const Point& point) const { return InverseLerp(0, seconds, point.age); }

  std::vector<Point> points;  ///< Oldest first; the last one rides on the node.
  std::vector<DynamicVertex> vertices;
  std::vector<std::uint32_t> indices;
  Subscription updates;
};

}  // namespace engine
