/*
 * Keeps world-space copies of small meshes in one vertex buffer, and notes in each item's slot
 * where its copy lies and what it was made from. `Prepare` measures the accepted items, starts
 * over if the new ones do not fit, then rewrites those whose slot no longer matches.
 * `AppendIndices` relies on the slots that `Prepare` filled, so it must come after it. `StartOver`
 * and `Write` act on the vertex buffer that `Prepare` has bound.
 */
#include "engine/render/internal/batch_arena.h"

#include "engine/render/material.h"
#include "engine/render/matrices.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace engine::internal {
namespace {

/// Moving a larger mesh on the CPU would cost more than the draw call that it saves.
constexpr int kMaxBatchedVertices = 12000;
constexpr std::size_t kMinCapacity = 1 << 17;

// A changed mesh may have another vertex count, so it loses its place; one that only moved or
// changed colour keeps it.
bool IsPlaced(const DrawList::Item& item) {
  return !item.slot->arena.expired() && item.slot->meshVersion == item.mesh->version;
}

// A list whose length differs from that of the positions counts as absent.
template <class T>
T EntryOr(const std::vector<T>& list, const Mesh& mesh, std::size_t vertex, T fallback) {
  return list.size() == mesh.vertices.size() ? list[vertex] : fallback;
}

}  // namespace

BatchArena::BatchArena(const ContextToken& context) : geometry(context) {
  Geometry::SetAttribute(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Geometry::SetAttribute(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  Geometry::SetAttribute(kColor, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
  Geometry::SetAttribute(kUv0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
}

bool BatchArena::Accepts(const DrawList::Item& item) {
  return item.slot && item.material->shader->batchable && item.mesh->VertexCount() <= kMaxBatchedVertices;
}

void BatchArena::Prepare(const std::vector<DrawList::Item>& items) {
  std::size_t all = 0;
  std::size_t unplaced = 0;
  for (const DrawList::Item& item : items) {
    if (!Accepts(item)) continue;
    all += item.mesh->vertices.size();
    if (!IsPlaced(item)) unplaced += item.mesh->vertices.size();
  }
  geometry.Bind();
  // A new arena has capacity 0, so the first vertices to arrive start it over. Afterwards no item
  // is placed, which is why room is asked for all of them and the loop below writes each again.
  if (used + unplaced > capacity) StartOver(all);
  for (const DrawList::Item& item : items) {
    if (!Accepts(item)) continue;
    if (!IsPlaced(item) || item.slot->matrix != item.matrix || item.slot->color != item.color) Write(item);
  }
}

void BatchArena::AppendIndices(const DrawList::Item& item, std::vector<std::uint32_t>& indices) {
  const std::vector<std::uint32_t>& own = item.mesh->submeshes[item.submesh];
  const auto appended = indices.insert(indices.end(), own.begin(), own.end());
  const std::uint32_t first = item.slot->firstVertex;
  for (std::uint32_t& index : std::span(appended, indices.end())) index += first;
  // Reversing the whole range turns a b c into c b a, which restores the winding that mirroring
  // flipped. One call has a single front face for all its meshes, so this has to be settled in the
  // indices.
  if (IsMirrored(item.matrix)) std::reverse(appended, indices.end());
}

void BatchArena::StartOver(std::size_t vertexCount) {
  // Ample room, or the shadow pass and the cameras would keep evicting each other's meshes.
  capacity = std::max({capacity, kMinCapacity, vertexCount * 3});
  used = 0;
  // Letting go of the old token expires the weak reference in each slot.
  generation = std::make_shared<char>();
  glBufferData(GL_ARRAY_BUFFER, capacity * sizeof(Vertex), nullptr, GL_DYNAMIC_DRAW);
}

void BatchArena::Write(const DrawList::Item& item) {
  const Mesh& mesh = *item.mesh;
  std::size_t first = item.slot->firstVertex;
  // With 500 vertices used, a new mesh of 24 gets first = 500 and leaves used = 524.
  if (!IsPlaced(item)) first = std::exchange(used, used + mesh.vertices.size());
  *item.slot = {generation, static_cast<std::uint32_t>(first), mesh.version, item.matrix, item.color};

  const Mat3 normalMatrix = NormalMatrix(item.matrix);
  scratch.resize(mesh.vertices.size());
  for (std::size_t i = 0; i < scratch.size(); ++i) {
    scratch[i] = {Vec3(item.matrix * Vec4(mesh.vertices[i], 1)),
                  normalMatrix * EntryOr(mesh.normals, mesh, i, Vec3(0, 1, 0)),
                  EntryOr(mesh.colors, mesh, i, kWhite) * item.color, Vec2(EntryOr(mesh.uvs[0], mesh, i, Vec4(0)))};
  }
  glBufferSubData(GL_ARRAY_BUFFER, first * sizeof(Vertex), scratch.size() * sizeof(Vertex), scratch.data());
}

}  // namespace engine::internal
