/*
 * Feeds scene objects and fields to the geometry routines and shows what comes back. The hull and
 * the polygon are made when their methods are called, and replace the mesh of a renderer. The
 * sphere and blade tests work their answer out again at each gizmo drawing and keep nothing.
 */
#include "art/geometry/geometry_tryouts.h"

#include "art/geometry/convexer.h"
#include "art/geometry/depth_intersection.h"
#include "art/geometry/even_sphere_distribution.h"
#include "art/geometry/triangulator.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/render/debug_lines.h"

namespace art {
namespace {

engine::DebugLines& Lines() { return engine::Global<engine::DebugLines>(); }

engine::Vec3 RandomTriple() {
  engine::RandomGenerator& random = engine::Random();
  return {random.Value(), random.Value(), random.Value()};
}

}  // namespace

void ConvexerTest::Describe(engine::Fields& fields) {
  fields("filter", filter);
  fields("count", count);
  fields("cube", cube);
}

void ConvexerTest::Generate() {
  const std::vector<engine::MeshRenderer*> cubes = GenerateCubes();
  filter->SetSharedMesh(Convexer::Execute(cubes));
  // The cubes must live until here, because their nodes place the vertices in the world. The hull
  // has its own copy of the points, so they can go now.
  for (const engine::MeshRenderer* made : cubes) made->GetNode()->DestroyImmediate();
}

std::vector<engine::MeshRenderer*> ConvexerTest::GenerateCubes() const {
  std::vector<engine::MeshRenderer*> cubes;
  for (int i = 0; i < count; ++i) {
    engine::Node& node = *cubes.emplace_back(engine::Instantiate(*cube))->GetNode();
    // Values from 0 to 1 are spread over -1 to 1: 0.25 becomes -0.5.
    node.SetPosition(2.0f * RandomTriple() - 1.0f);
    node.SetEulerAngles(360.0f * RandomTriple());
    node.SetLocalScale(engine::Vec3(1 + engine::Random().Value()));
  }
  return cubes;
}

void TriangulationTest::Describe(engine::Fields& fields) {
  fields("transforms", transforms);
  fields("filter", filter);
}

void TriangulationTest::OnDrawGizmos() {
  // Each corner is joined to the one before it, so the edge from the last back to the first is not
  // drawn.
  for (std::size_t i = 1; i < transforms.size(); ++i) {
    Lines().AddLine(transforms[i - 1]->Position(), transforms[i]->Position());
  }
}

void TriangulationTest::Execute() {
  engine::MeshData polygon;
  for (const auto& corner : transforms) polygon.vertices.push_back(corner->LocalPosition());
  const std::vector<int> triangles = Triangulator::Execute(polygon.vertices);
  // A polygon that cannot be cut gives an empty list, and so a submesh without triangles.
  polygon.submeshes.emplace_back(triangles.begin(), triangles.end());
  filter->SetSharedMesh(std::make_shared<engine::Mesh>(std::move(polygon)));
}

void DistributionTest::Describe(engine::Fields& fields) {
  fields("count", count);
  fields("radius", radius);
}

void DistributionTest::OnDrawGizmos() {
  for (int i = 0; i < count; ++i) Lines().AddWireSphere(EvenSphereDistribution::Calculate(count, i, radius), 0.1f);
}

void DepthIntersectionTest::Describe(engine::Fields& fields) {
  fields("knife", knife);
  fields("model", model);
  fields("renderer", renderer);
  fields("filter", filter);
  fields("depth", depth);
  fields("maxDepth", maxDepth);
}

void DepthIntersectionTest::OnDrawGizmos() {
  // With a reference or the mesh missing there is no box at all, rather than a green one.
  if (!knife || !model || !renderer || !filter || !filter->SharedMesh()) return;
  // The last argument limits distance, not depth: vertices further than this from the knife's
  // origin are ignored.
  const bool cut = DepthIntersection::Intersect(*knife, *model, *filter->SharedMesh(), depth, maxDepth);
  const engine::Bounds bounds = renderer->WorldBounds();
  Lines().AddWireBox(bounds.Center(), bounds.Size(), cut ? engine::kRed : engine::kGreen);
}

}  // namespace art
