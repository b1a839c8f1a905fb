/*
 * Poses a mesh by its blend shapes and bones for drawing, bounds and baking. ShapedMesh gives the
 * mesh with its shapes mixed in, and MeshToWorldByBone one matrix for each bind pose. Submit hands
 * both to the draw list, with the far mesh instead if MeshSeenBy picks it, while BakeMesh applies
 * them to the vertices itself. The private helpers use SharedMesh without a null check, so the
 * public methods that call them test it first.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/matrices.h"

namespace engine {
namespace {

constexpr float kFullWeight = 100;

void AddScaled(std::vector<Vec3>& values, const std::vector<Vec3>& offsets, float share) {
  for (std::size_t i = 0; i < std::min(values.size(), offsets.size()); ++i) values[i] += offsets[i] * share;
}

// Works on its own copy, so the shared mesh stays as it is. Weights of 100 and 50 add the first
// shape's offsets whole and half of the second's.
MeshData MixShapes(MeshData mesh, const std::vector<float>& weights) {
  for (std::size_t i = 0; i < std::min(weights.size(), mesh.blendShapes.size()); ++i) {
    AddScaled(mesh.vertices, mesh.blendShapes[i].vertices, weights[i] / kFullWeight);
    AddScaled(mesh.normals, mesh.blendShapes[i].normals, weights[i] / kFullWeight);
  }
  mesh.blendShapes.clear();
  return mesh;
}

Mat4 MixBones(const BoneWeights& vertex, const std::vector<Mat4>& bones) {
  Mat4 mixed(0);
  for (int slot = 0; slot < 4; ++slot) mixed += bones[vertex.bones[slot]] * vertex.weights[slot];
  return mixed;
}

/// How much of the camera's picture, up and down, the largest side of the bounds fills at their middle's depth; all of
/// it for bounds that reach round or behind the camera.
float ShareOfHeight(const Camera& camera, const Bounds& bounds) {
  const Vec3 size = bounds.Size();
  const float largest = std::max({size.x, size.y, size.z});
  if (camera.orthographic) return largest / (2 * camera.orthographicSize);
  const Node& eye = *camera.GetNode();
  const float depth = glm::dot(bounds.Center() - eye.Position(), eye.Forward());
  if (depth <= largest) return 1;
  // With a field of view of 90 degrees, a side of 2 at depth 10 fills 2 / (2 * 10 * 1) = 0.1.
  return largest / (2 * depth * std::tan(camera.fieldOfView * kDegToRad / 2));
}

float LargestScale(const Mat4& matrix) {
  return std::sqrt(std::max({LengthSquared(matrix[0]), LengthSquared(matrix[1]), LengthSquared(matrix[2])}));
}

}  // namespace

void SkinnedMeshRenderer::Describe(Fields& fields) {
  MeshRendererBase::Describe(fields);
  fields("bones", bones);
  fields("blendShapeWeights", blendShapeWeights);
  fields("farMesh", farMesh);
  fields("farBelow", farBelow);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!SharedMesh()) return {};
  const Mesh& mesh = ShapedMesh();
  if (!IsSkinned()) return mesh.bounds.Transformed(GetNode()->LocalToWorld());
  Bounds bounds;
  for (std::size_t bone = 0; bone < mesh.boneReach.size(); ++bone) {
    if (mesh.boneReach[bone] <= 0) continue;
    const Mat4 pose = BoneToWorld(bone);
    // A cube round the bone that holds its reach in any direction: a reach of 0.5 at scale 2 gives
    // a side of 2.
    bounds.Encapsulate(Bounds::FromCenter(pose[3], Vec3(2 * mesh.boneReach[bone] * LargestScale(pose))));
  }
  return bounds;
}

void SkinnedMeshRenderer::Submit(DrawList& list, const Camera& camera) {
  if (!SharedMesh()) return;
  boneRows.clear();
  for (const Mat4& bone : MeshToWorldByBone()) {
    // The last row of an affine matrix is 0 0 0 1, so three rows are enough for each bone.
    const Mat4 rows = glm::transpose(bone);
    boneRows.insert(boneRows.end(), {rows[0], rows[1], rows[2]});
  }
  AddSubmeshes(list, {.mesh = &MeshSeenBy(camera), .matrix = GetNode()->LocalToWorld(), .bones = boneRows});
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index >= std::ssize(blendShapeWeights)) blendShapeWeights.resize(index + 1);
  blendShapeWeights.at(index) = weight;
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::BakeMesh() const {
  if (!SharedMesh()) return std::make_shared<Mesh>();
  MeshData baked = MixShapes(*SharedMesh(), blendShapeWeights);
  const std::vector<Mat4> pose = MeshToWorldByBone();
  // The node's scale is left out of the inverse and so stays in the result: under a node scaled by
  // 2, an unskinned vertex at x = 1 bakes to x = 2.
  const Mat4 fromWorld = glm::inverse(Trs(GetNode()->Position(), GetNode()->Rotation(), Vec3(1)));
  for (std::size_t i = 0; i < baked.vertices.size(); ++i) {
    const Mat4 matrix = fromWorld * (pose.empty() ? GetNode()->LocalToWorld() : MixBones(baked.skin[i], pose));
    baked.vertices[i] = TransformPoint(matrix, baked.vertices[i]);
    if (i < baked.normals.size()) baked.normals[i] = Normalized(NormalMatrix(matrix) * baked.normals[i]);
  }
  baked.name.clear();
  // The vertices are already posed, and skin left here would let them be bent again.
  baked.skin.clear();
  baked.bindPoses.clear();
  return std::make_shared<Mesh>(std::move(baked));
}

const Mesh& SkinnedMeshRenderer::MeshSeenBy(const Camera& camera) const {
  const Mesh& full = ShapedMesh();
  // ShapedMesh returns the shared mesh itself only when every weight is zero, so another address
  // means that shapes are in use.
  if (!farMesh || &full != SharedMesh().get()) return full;
  // Submit makes the bone matrices from the shared mesh's bind poses, so they fit a far mesh only
  // if its own are equal.
  if (farMesh->IsSkinned() != full.IsSkinned() || farMesh->bindPoses != full.bindPoses) return full;
  return ShareOfHeight(camera, WorldBounds()) < farBelow ? *farMesh : full;
}

bool SkinnedMeshRenderer::IsSkinned() const { return !bones.empty() && SharedMesh()->IsSkinned(); }

Mat4 SkinnedMeshRenderer::BoneToWorld(std::size_t bone) const {
  if (bone < bones.size() && bones[bone]) return bones[bone]->LocalToWorld();
  // MeshToWorldByBone multiplies this by the same bind pose, which cancels out and leaves the
  // node's own matrix.
  return GetNode()->LocalToWorld() * glm::inverse(SharedMesh()->bindPoses[bone]);
}

std::vector<Mat4> SkinnedMeshRenderer::MeshToWorldByBone() const {
  if (!IsSkinned()) return {};
  std::vector<Mat4> matrices = SharedMesh()->bindPoses;
  for (std::size_t bone = 0; bone < matrices.size(); ++bone) matrices[bone] = BoneToWorld(bone) * matrices[bone];
  return matrices;
}

const Mesh& SkinnedMeshRenderer::ShapedMesh() const {
  const std::shared_ptr<Mesh>& source = SharedMesh();
  if (std::ranges::all_of(blendShapeWeights, [](float weight) { return weight == 0; })) return *source;
  // The mix holds for one mesh, version and set of weights. A new mix frees the old one, so a
  // returned reference lasts only until then.
  if (shaped.source.lock() != source || shaped.sourceVersion != source->version ||
      shaped.weights != blendShapeWeights) {
    shaped = {std::make_unique<Mesh>(MixShapes(*source, blendShapeWeights)), source, source->version,
              blendShapeWeights};
  }
  return *shaped.mesh;
}

}  // namespace engine
