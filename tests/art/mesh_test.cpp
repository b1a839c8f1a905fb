/*
 * Checks that batching merges meshes without losing a triangle or changing the picture, and that
 * the two generators lay out their vertices as expected. The batching tests take a measure of the
 * scene, batch, and take it again, so the first measure must come before `Batch`. The generators
 * build their mesh in `OnValidate`, which the tests call by hand before they read it.
 */
#include "art/art_test.h"
#include "art/generators/gas_fire_generator.h"
#include "art/generators/plane_generator.h"
#include "art/mesh/area_batcher.h"
#include "art/mesh/mesh_batcher.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"

namespace art {
namespace {

using engine::MeshRenderer;
using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;

class Meshes : public ArtTest {
 protected:
  /// Adds a source of that many random vertices, all in triangles.
  static MeshRenderer* AddSource(engine::Node* root, Vec3 position, int vertices) {
    engine::MeshData data;
    data.submeshes.resize(1);
    for (int i = 0; i < vertices; ++i) data.vertices.push_back(engine::Random().InsideUnitSphere());
    // Whole triangles only: 25001 vertices give 24999 indices and leave two vertices that no
    // triangle uses.
    for (int i = 0; i < vertices / 3 * 3; ++i) data.submeshes[0].push_back(i);
    auto* source = engine::Node::Create("source", root)->Add<MeshRenderer>();
    source->GetNode()->SetPose(position, engine::Random().Rotation());
    source->SetSharedMesh(std::make_shared<engine::Mesh>(std::move(data)));
    source->SetSharedMaterial(engine::Assets::Load<engine::Material>("lit"));
    return source;
  }

  /// The number of triangle corners that are drawn, and their sum in the world.
  static std::pair<int, glm::dvec3> DrawnCorners(engine::Node* root) {
    // Summed in doubles, as tens of thousands of floats would pile up rounding. The totals match
    // after batching only if the merged sources drop out of this walk when their patches come in.
    std::pair<int, glm::dvec3> corners;
    for (const MeshRenderer* renderer : root->GetAllInChildren<MeshRenderer>()) {
      for (const auto index : renderer->SharedMesh()->submeshes[0]) {
        ++corners.first;
        corners.second += renderer->GetNode()->TransformPoint(renderer->SharedMesh()->vertices[index]);
      }
    }
    return corners;
  }
};

TEST_F(Meshes, BatchingKeepsEveryTriangleAndStaysUnderTheLimit) {
  engine::Node* root = Spawn(R"({"rotation": [0, 30, 0], "components": {"AreaBatcher": {
    "boundingBox": 8, "segmentCounts": 2, "settings": {"Colors": true, "UV0": true, "Pivots": {"Write": true, "UVIndex": 1}}}}})");
  AddSource(root, {1, -1, 1}, 40000);
  AddSource(root, {2, -1, 1}, 25001);
  const MeshRenderer* tooLarge = AddSource(root, {2, -1, 2}, MeshBatcher::kMaxVertices + 1);
  const MeshRenderer* outside = AddSource(root, {9, 0, 0}, 3);
  const auto before = DrawnCorners(root);

  auto* batcher = root->Get<AreaBatcher>();
  batcher->Batch();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("too many vertices")));
  std::vector<std::string> names;
  for (const auto& patch : batcher->Patches()) names.push_back(patch->GetNode()->name);
  // The sources share a cell and a material, but 40000 + 25001 = 65001 vertices are more than one
  // patch takes, so the last number tells two patches apart.
  EXPECT_THAT(names, ElementsAre("patch-5-lit-0", "patch-5-lit-1"));
  EXPECT_TRUE(tooLarge->GetNode()->IsActive() && outside->GetNode()->IsActive());
  EXPECT_EQ(DrawnCorners(root).first, before.first);
  // Batching recomputes positions in floats, so the sum may shift a little; the count above may
  // not.
  EXPECT_LT(glm::distance(DrawnCorners(root).second, before.second), 1.0);

  batcher->Dispose();
  EXPECT_FALSE(batcher->Batched());
  // Exact equality holds here because the sources are drawn again from their own untouched
  // vertices.
  EXPECT_EQ(DrawnCorners(root), before);
}

TEST_F(DrawnArtTest, BatchingLeavesThePictureTheSame) {
  Spawn(R"({"position": [0, 3, -4], "rotation": [35, 0, 0], "components": {"Camera": {}}})");
  Spawn(R"({"rotation": [70, 40, 0], "components": {"Light": {"intensity": 0.6}}})");
  WriteContent("templates/ball.json", R"({"components": {"MeshRenderer": {"mesh": "sphere", "color": "#A04020"}}})");
  // Each child is a case that merging could spoil: a negative scale turns the triangles' winding
  // round, an uneven one bends normals unless they are transformed apart from positions, a
  // disabled renderer must stay unseen, and the shadow settings must not mix within a patch.
  engine::Node* root = Spawn(R"({"components": {"AreaBatcher": {"boundingBox": 20, "settings": {"Colors": true}}},
    "children": [
      {"name": "Floor", "position": [0, -1, 0], "scale": [9, 0.2, 9], "components": {"MeshRenderer": {"mesh": "box", "color": "#808080"}}},
      {"name": "Mirrored", "template": "ball", "position": [-1.5, 0, 0], "scale": [-1.5, 1.5, 1.5]},
      {"name": "Squashed", "template": "ball", "position": [1.2, 0, 0], "scale": [2.5, 0.4, 2.5]},
      {"name": "Hidden", "template": "ball", "position": [0, 0, -1], "components": {"MeshRenderer": {"enabled": false}}},
      {"name": "Lamp", "template": "ball", "position": [0, 1, 1], "components": {"MeshRenderer": {"castShadows": false}}},
      {"name": "StandIn", "template": "ball", "position": [0.9, 1.2, 1], "components": {"MeshRenderer": {"shadowsOnly": true}}}]})");
  const engine::Bitmap before = Shot();

  root->Get<AreaBatcher>()->Batch();
  EXPECT_EQ(root->Get<AreaBatcher>()->Patches().size(), 3u) << "what casts, the lamp that does not, the stand-in";
  const engine::Bitmap after = Shot();
  int changed = 0;
  for (int y = 0; y < kScreenSize; ++y) {
    for (int x = 0; x < kScreenSize; ++x) {
      changed += !testing_support::LooksLike(before.GetPixel(x, y)).Matches(after.GetPixel(x, y));
    }
  }
  EXPECT_LT(changed, 5) << "rounding may move an edge by a pixel, no more";
}

TEST_F(Meshes, PlaneEndsWithANarrowStripAndKeepsAFlatEdgeStraight) {
  engine::Node* node = Spawn(R"({"components": {"MeshRenderer": {}, "PlaneGenerator": {
    "size": [2.5, 2], "randomizeVertices": true, "flatEdge": true, "value": 0.3}}})");
  node->Get<PlaneGenerator>()->OnValidate();
  engine::Mesh& plane = *node->Get<MeshRenderer>()->SharedMesh();
  EXPECT_EQ(plane.name, "Plane 2.5x2.0");
  // Columns at x = -1.25, -0.25, 0.75 and 1.25, the last strip being half as wide, times three
  // rows make 12.
  ASSERT_EQ(plane.VertexCount(), 12);
  EXPECT_EQ(plane.bounds.min, Vec3(-1.25f, 0, -1));
  EXPECT_EQ(plane.bounds.max, Vec3(1.25f, 0, 1));
  // Vertex 5 is in the second column, at x = -0.25 on an even grid, so a greater x shows that it
  // was moved.
  EXPECT_GT(plane.vertices[5].x, -0.25f);
  plane.RecalculateNormals();
  // The plane is flat, so a normal that is not straight up would mean that the move folded a
  // triangle over.
  EXPECT_GT(plane.normals[5].y, 0.99f);

  Spawn(R"({"components": {"PlaneGenerator": {"segmentSize": [1, 0]}}})")->Get<PlaneGenerator>()->OnValidate();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no plane")));
}

TEST_F(Meshes, GasFireCarriesEachQuadsPlaceOnTheRing) {
  engine::Node* node = Spawn(
      R"({"components": {"MeshRenderer": {}, "GasFireGenerator": {"meshFilter": ".", "segments": 4, "radius": 2}}})");
  node->Get<GasFireGenerator>()->OnValidate();
  const engine::Mesh& fire = *node->Get<MeshRenderer>()->SharedMesh();
  ASSERT_EQ(fire.VertexCount(), 16);
  // Neighbouring quads repeat the positions they share, so that each vertex can carry its own
  // quad's data: 4 quads of 4 vertices make 16.
  EXPECT_EQ(fire.vertices[4], fire.vertices[0]);
  // A quad takes six indices, so index 6 opens the second quad, with vertex 4.
  EXPECT_EQ(fire.submeshes[0][6], 4u);
  // The second of 4 quads is 90 degrees round a ring of radius 2, at (2, 0, 0).
  EXPECT_LT(glm::distance(fire.uvs[1][4], engine::Vec4(2, 0, 0, 1)), 1e-5f);
}

}  // namespace
}  // namespace art
