/*
 * Validation fills in sizes that are wholly zero and then rebuilds the plane. The rebuild refuses
 * bad sizes, places the grid points row by row and gives the finished mesh to the node's renderer.
 * Vertices and triangles must agree on one layout: a row has one vertex more than it has cells.
 */
#include "art/generators/plane_generator.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace art {

using engine::Vec2;
using engine::Vec2i;

namespace {

constexpr float kMaxCells = 1e6f;

std::vector<std::uint32_t> GridTriangles(glm::uvec2 cells) {
  std::vector<std::uint32_t> triangles;
  const std::uint32_t stride = cells.x + 1;
  for (std::uint32_t column = 0; column < cells.x; ++column) {
    for (std::uint32_t row = 0; row < cells.y; ++row) {
      // With two columns the stride is 3, so the cell at column 1, row 1 starts at vertex 4 and
      // gives 4, 5, 7 and 5, 8, 7.
      const std::uint32_t k = row * stride + column;
      triangles.insert(triangles.end(), {k, k + 1, k + stride, k + 1, k + stride + 1, k + stride});
    }
  }
  return triangles;
}

}  // namespace

void PlaneGenerator::Describe(engine::Fields& fields) {
  fields("size", size);
  fields("segmentSize", segmentSize);
  fields("randomizeVertices", randomizeVertices);
  fields("flatEdge", flatEdge);
  fields("value", value);
  fields("usePerlinNoise", usePerlinNoise);
  fields("perlinNoiseScale", perlinNoiseScale);
  fields("perlinNoiseOffset", perlinNoiseOffset);
}

void PlaneGenerator::OnValidate() {
  if (size == Vec2()) size = Vec2(1);
  if (segmentSize == Vec2()) segmentSize = Vec2(1);
  Generate();
}

void PlaneGenerator::Generate() {
  const bool positive = glm::all(glm::greaterThan(glm::min(size, segmentSize), Vec2()));
  const Vec2 count = positive ? glm::ceil(size / segmentSize) : Vec2();
  // The count is tested while still a float, before a huge one could overflow the integers below.
  if (!positive || count.x * count.y > kMaxCells) {
    return engine::LogError("{}: no plane can be made with that size and segment size", GetNode()->Path());
  }

  const Vec2i cells(count);
  engine::MeshData plane;
  plane.name = engine::Format("Plane {0:0.0}x{1:0.0}", size.x, size.y);
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      const Vec2 point = GridPoint({column, row}, cells);
      plane.vertices.emplace_back(point.x - size.x / 2, 0, size.y / 2 - point.y);
      plane.normals.push_back(engine::kUp);
      plane.uvs[0].emplace_back(point / size, 0, 0);
    }
  }
  plane.submeshes = {GridTriangles(cells)};
  engine::Ref(GetNode()->Get<engine::MeshRenderer>())->SetSharedMesh(std::make_shared<engine::Mesh>(std::move(plane)));
}

Vec2 PlaneGenerator::GridPoint(Vec2i at, Vec2i cells) const {
  // The last cell may be cut short: size 5 with segments of 2 has points at 0, 2, 4 and 5.
  Vec2 point = glm::min(size, segmentSize * Vec2(at));
  for (int axis = 0; randomizeVertices && axis < 2; ++axis) {
    // Each axis is judged alone, so with flat edges a border vertex can still slide along its
    // border, while the corners stay put.
    const bool inner = at[axis] > 0 && at[axis] < cells[axis];
    if (inner || !flatEdge) point[axis] += value * GetRandomValue(point.x, point.y) * segmentSize[axis];
  }
  return point;
}

float PlaneGenerator::GetRandomValue(float x, float z) const {
  if (!usePerlinNoise) return engine::Random().Value();
  return engine::PerlinNoise(perlinNoiseScale * x + perlinNoiseOffset, perlinNoiseScale * z + perlinNoiseOffset);
}

}  // namespace art
