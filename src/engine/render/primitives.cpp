/*
 * Builds the box, sphere, quad and cylinder as meshes with a single submesh. Vertices go in with
 * their normals, and triangles then refer to them by index. `AddTriangle` chooses the winding from
 * the normals and drops triangles without an area, so the shapes need not order their corners or
 * treat collapsed pieces apart. The sphere and the cylinder sweep a profile round the Y axis,
 * while the box works from the signs of its corners.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <span>

namespace engine::primitives {
namespace {

struct Corner {
  Vec3 position;
  Vec3 normal;
  Vec2 uv{0};
};

MeshData EmptyMesh(const char* name) {
  MeshData mesh;
  mesh.name = name;
  mesh.submeshes.resize(1);
  return mesh;
}

// Positions, normals and UVs grow together, which keeps the lists equally long. Returns the new
// vertex's index.
std::uint32_t AddVertex(MeshData& mesh, const Corner& corner) {
  mesh.vertices.push_back(corner.position);
  mesh.normals.push_back(corner.normal);
  mesh.uvs[0].emplace_back(corner.uv, 0, 0);
  return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

/// Winds the triangle so that it faces the way its normals do; one without an area is left out.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 face = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
  if (glm::length(face) < 1e-9f) return;
  if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
  mesh.submeshes[0].insert(mesh.submeshes[0].end(), {a, b, c});
}

/// A box face has one vertex for each corner of the box that it touches; `corner` holds that corner's signs.
std::uint32_t BoxVertex(int axis, const glm::ivec3& corner) {
  // Each axis has eight indices, with one bit for each positive sign. Axis 1 with corner (1, -1,
  // 1) gives 8 + 1 + 0 + 4 = 13.
  return axis * 8 + (corner.x > 0) + 2 * (corner.y > 0) + 4 * (corner.z > 0);
}

// Reads only the low three bits, so a `BoxVertex` index can be passed whole: 13 gives (1, -1, 1)
// again.
glm::ivec3 BoxCorner(int index) { return {index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1}; }

/// Upright and unmirrored as seen from outside.
Vec2 BoxUv(int axis, const glm::ivec3& corner) {
  // Multiplying by the sign of the face's own side flips one coordinate between opposite faces.
  const Vec2 signs = axis == 0   ? Vec2(corner.z * corner.x, corner.y)
                     : axis == 1 ? Vec2(corner.x, corner.z * corner.y)
                                 : Vec2(-corner.x * corner.z, corner.y);
  return signs * 0.5f + 0.5f;
}

void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(mesh, a, b, c);
  AddTriangle(mesh, a, c, d);
}

/// The face, the chamfer along `axis` and the corner's triangle that start at this corner. Chamfers reuse the faces'
/// vertices, whose normals make them look rounded.
void AddBoxPieces(MeshData& mesh, int axis, const glm::ivec3& corner) {
  const int u = (axis + 1) % 3;
  const int v = (axis + 2) % 3;
  // Takes the corner by value, so the caller's stays as it is, and returns it moved to the
  // positive side.
  const auto across = [](glm::ivec3 from, int along) { return from[along] = 1, from; };
  // Of the four corners of a face only the one with both signs negative starts it, so each face is
  // added once.
  if (corner[u] < 0 && corner[v] < 0) {
    AddQuad(mesh, BoxVertex(axis, corner), BoxVertex(axis, across(corner, u)),
            BoxVertex(axis, across(across(corner, u), v)), BoxVertex(axis, across(corner, v)));
  }
  // Each edge is added from its negative end. Its quad joins the two faces that meet there;
  // without a bevel their vertices coincide and the quad is dropped.
  if (corner[axis] < 0) {
    AddQuad(mesh, BoxVertex(u, corner), BoxVertex(v, corner), BoxVertex(v, across(corner, axis)),
            BoxVertex(u, across(corner, axis)));
  }
  // A corner comes by once for each axis, but needs only one triangle.
  if (axis == 0) AddTriangle(mesh, BoxVertex(0, corner), BoxVertex(1, corner), BoxVertex(2, corner));
}

/// Sweeps a profile in the XY plane round the Y axis.
void AddRevolved(MeshData& mesh, std::span<const Corner> profile, int segments) {
  const auto rows = static_cast<std::uint32_t>(profile.size());
  // The last segment repeats the first one's positions, because the seam needs a `turn` of both 0
  // and 1 in its UVs.
  for (int segment = 0; segment <= segments; ++segment) {
    const float turn = static_cast<float>(segment) / segments;
    const Vec3 out(std::cos(turn * 2 * kPi), 0, std::sin(turn * 2 * kPi));
    const auto swept = [&](const Vec3& v) { return out * v.x + Vec3(0, v.y, 0); };
    for (std::uint32_t row = 0; row < rows; ++row) {
      const Corner& point = profile[row];
      const std::uint32_t last = AddVertex(mesh, {swept(point.position), swept(point.normal), {turn, point.uv.y}});
      // The same point one segment back lies `rows` indices earlier. With 6 rows, vertex 9 makes a
      // quad with 8, 2 and 3.
      if (segment > 0 && row > 0) AddQuad(mesh, last, last - 1, last - 1 - rows, last - rows);
    }
  }
}

}  // namespace

MeshData Box(const Vec3& size, float bevel) {
  MeshData mesh = EmptyMesh("Box");
  const Vec3 half = size / 2.f;
  // Capped at the smallest half side, so that opposite chamfers cannot cross: a side of 0.05 with
  // a bevel of 0.04 gets 0.025.
  const float inset = std::min({bevel, half.x, half.y, half.z});
  for (int i = 0; i < 24; ++i) {
    const glm::ivec3 corner = BoxCorner(i);
    Vec3 normal(0);
    normal[i / 8] = static_cast<float>(corner[i / 8]);
    // Along its normal a face keeps the full half size, and along the other two axes it is drawn
    // in. With a size of 1 and a bevel of 0.04, the +X face lies at x = 0.5 and spans ±0.46.
    AddVertex(mesh, {Vec3(corner) * (half - inset * (1.f - glm::abs(normal))), normal, BoxUv(i / 8, corner)});
  }
  // Pieces join vertices of different faces, so all 24 must exist first.
  for (int i = 0; i < 24; ++i) AddBoxPieces(mesh, i / 8, BoxCorner(i));
  return mesh;
}

MeshData Sphere(float radius, int segments) {
  // 20 segments give 12 rings.
  const int rings = std::max(segments * 3 / 5, 2);
  std::vector<Corner> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    const float height = static_cast<float>(ring) / rings;
    const Vec3 normal(std::sin(height * kPi), -std::cos(height * kPi), 0);
    profile.push_back({normal * radius, normal, {0, height}});
  }
  MeshData mesh = EmptyMesh("Sphere");
  AddRevolved(mesh, profile, segments);
  return mesh;
}

MeshData Quad(const Vec2& size) {
  MeshData mesh = EmptyMesh("Quad");
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    AddVertex(mesh, {Vec3((uv - 0.5f) * size, 0), {0, 0, -1}, uv});
  }
  AddQuad(mesh, 0, 1, 2, 3);
  return mesh;
}

MeshData Cylinder(float radius, float height, int segments) {
  const float top = height / 2;
  // Points on the rim come twice, once with the cap's normal and once with the side's, which keeps
  // the edge sharp. The quads between such twins have no area and are dropped.
  const Corner profile[] = {{{0, -top, 0}, {0, -1, 0}, {0, 0}},     {{radius, -top, 0}, {0, -1, 0}, {0, 0}},
                            {{radius, -top, 0}, {1, 0, 0}, {0, 0}}, {{radius, top, 0}, {1, 0, 0}, {0, 1}},
                            {{radius, top, 0}, {0, 1, 0}, {0, 1}},  {{0, top, 0}, {0, 1, 0}, {0, 1}}};
  MeshData mesh = EmptyMesh("Cylinder");
  AddRevolved(mesh, profile, segments);
  return mesh;
}

}  // namespace engine::primitives
