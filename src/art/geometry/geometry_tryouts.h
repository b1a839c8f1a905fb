#pragma once

// Components for trying the geometry routines out in a scene.

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace art {

/// Shows the hull of a heap of random cubes.
class ConvexerTest : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Generate();

 private:
  std::vector<engine::MeshRenderer*> GenerateCubes() const;

  engine::Ref<engine::MeshRenderer> filter;
  int count = 0;
  engine::TemplateOf<engine::MeshRenderer> cube;
};

/// Fills the polygon whose corners are the local positions of some nodes.
class TriangulationTest : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnDrawGizmos() override;
  void Execute();

 private:
  std::vector<engine::Ref<engine::Node>> transforms;
  engine::Ref<engine::MeshRenderer> filter;
};

/// Marks evenly spread points on a sphere round the world's origin.
class DistributionTest : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnDrawGizmos() override;

 private:
  int count = 0;
  float radius = 0;
};

/// Outlines a model in red while a knife cuts deep enough into it, and otherwise in green.
class DepthIntersectionTest : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnDrawGizmos() override;

 private:
  engine::Ref<engine::Node> knife;
  engine::Ref<engine::Node> model;
  engine::Ref<engine::Renderer> renderer;
  engine::Ref<engine::MeshRenderer> filter;
  float depth = 0;
  float maxDepth = 0;
};

}  // namespace art
