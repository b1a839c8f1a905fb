#pragma once

#include "engine/scene/component.h"

namespace art {

/// Builds a subdivided ground plane, centred on its node, for the mesh renderer there.
class PlaneGenerator : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnValidate() override;

  /// Sizes that are not above zero, or that ask for millions of cells, are refused with an error line.
  void Generate();
  float GetRandomValue(float x, float z) const;

 private:
  /// A vertex's place, measured from the plane's far left corner.
  engine::Vec2 GridPoint(engine::Vec2i at, engine::Vec2i cells) const;

  engine::Vec2 size;
  engine::Vec2 segmentSize;
  bool randomizeVertices = false;
  /// Keeps the four borders straight.
  bool flatEdge = false;
  /// How far a vertex may move, as a share of a segment.
  float value = 0;
  bool usePerlinNoise = false;
  float perlinNoiseScale = 0;
  float perlinNoiseOffset = 0;
};

}  // namespace art
