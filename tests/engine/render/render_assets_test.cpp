/*
 * Checks how models, pictures, shaders and materials on disk become engine assets, and how damaged
 * ones are turned down. A test writes content with WriteContent or takes the real figure model,
 * loads it through Spawn or Assets::Load, and checks the objects that come back. Faulty input goes
 * through ExpectRefused, which wants a null result and a single logged error. Faulty models are
 * made from kTriangle or from the figure's binary file with one part changed or cut off, so that
 * the error can be put down to that change.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/graphics_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::LooksLike;

/// One triangle, (0,0,0) (1,0,0) (0,1,0), which faces +Z; it is shown three times, with three materials.
constexpr const char* kTriangle = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Arm", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [1]},
            {"name": "Flag", "mesh": 0, "extras": {"castShadows": 0, "shadowsOnly": true}}],
  "meshes": [{"name": "Cloth", "primitives": [{"attributes": {"POSITION": 0}, "material": 0},
                                              {"attributes": {"POSITION": 0}, "material": 1},
                                              {"attributes": {"POSITION": 0}, "material": 2}]}],
  "materials": [{"name": "Paint", "pbrMetallicRoughness": {"baseColorFactor": [1, 0.214, 0, 1]}},
                {"name": "Pane", "alphaMode": "BLEND"},
                {"name": "Chalk"}],
  "animations": [{"name": "Wave", "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}],
                  "samplers": [{"input": 1, "output": 2}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "SCALAR"},
                {"bufferView": 0, "componentType": 5126, "count": 2, "type": "VEC3"}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}],
  "buffers": [{"byteLength": 36,
               "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}]})";

/// A binary model with its JSON changed by `edit`.
std::string WithJson(const std::string& glb, const std::function<void(Json&)>& edit) {
  // Reads a 32-bit number at a byte offset, by memcpy because the characters need not be aligned
  // for a uint32_t.
  const auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, glb.data() + at, sizeof value);
    return value;
  };
  // A binary glTF opens with a 12-byte header. The first chunk follows, with its length at byte
  // 12, its type at 16 and its JSON text from byte 20.
  Json file = Json::parse(glb.substr(20, word(12)));
  edit(file);
  std::string text = file.dump();
  // Chunks have to end on a multiple of 4 bytes, and spaces after JSON do no harm: 61 characters
  // become (61 + 3) / 4 * 4 = 64, and 64 stay 64.
  text.resize((text.size() + 3) / 4 * 4, ' ');
  std::string edited = glb.substr(0, 12);
  const auto put = [&](std::uint32_t value) { edited.append(reinterpret_cast<const char*>(&value), sizeof value); };
  put(text.size());
  // word(12) still reads the old JSON length, as glb itself is untouched, so whatever follows the
  // old JSON is carried over unaltered.
  edited += "JSON" + text + glb.substr(20 + word(12));
  // The total length at byte 8 came over with the old header. It is set last, when the final size
  // is known, so that the file is wrong in nothing but the edit.
  const auto length = static_cast<std::uint32_t>(edited.size());
  std::memcpy(edited.data() + 8, &length, sizeof length);
  return edited;
}

class RenderAssetsTest : public testing_support::EngineTest {
 protected:
  // ElementsAre with one matcher also fails on a second error, so a fault has to be reported
  // exactly once, in a message that holds both the file name and the reason.
  template <class T>
  void ExpectRefused(const std::string& folder, const std::string& extension, const std::string& bytes,
                     const std::string& reason) {
    // A new number for each call keeps earlier loads out of the result and ties the error to this
    // very file: broken1.gltf is no part of broken11.gltf.
    const std::string key = "broken" + std::to_string(++count);
    WriteContent(folder + '/' + key + extension, bytes);
    EXPECT_EQ(Assets::Load<T>(key), nullptr) << reason;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(key + extension), HasSubstr(reason))));
  }

  // Starts again at 0 in each test, since gtest builds a new fixture for each.
  int count = 0;
};

// Mirroring negates X. The quarter turn about Y takes corner (1, 0, 0) to (0, 0, -1), the
// translation makes that (1, 2, 2), and the mirror (-1, 2, 2).
TEST_F(RenderAssetsTest, ModelIsMirroredIntoOurSpace) {
  WriteContent("models/flag.gltf", kTriangle);
  const Node& flag = *Spawn(R"({"model": "flag"})")->Find("Arm/Flag");
  const Mesh& mesh = *flag.Get<MeshRenderer>()->SharedMesh();
  // In the file the second corner ends up at (1, 2, 2), and the triangle faces +X.
  EXPECT_LT(glm::distance(flag.TransformPoint(mesh.vertices[1]), Vec3(-1, 2, 2)), 1e-4f);
  // The file has no normals, so the loader derives this one. Mirroring reverses a triangle's
  // winding, and a normal along +X here would mean that the facing had not been mirrored with the
  // corners.
  EXPECT_LT(glm::distance(flag.TransformDirection(mesh.normals[0]), -kRight), 1e-4f);
  // The file gives one flag as the number 0 and the other as true, so both forms have to be
  // understood.
  EXPECT_FALSE(flag.Get<MeshRenderer>()->castShadows);
  EXPECT_TRUE(flag.Get<MeshRenderer>()->shadowsOnly);

  // A clip is addressed by its model's key, a # and its own name.
  const auto clip = Assets::Load<AnimationClip>("flag#Wave");
  // The key times are read from byte 8 of the position data: the first corner's z, 0, and the
  // second corner's x, 1.
  EXPECT_EQ(clip->seconds, 1);
  EXPECT_EQ(clip->tracks.at(0).node, "Flag");
  // Halfway between the keys (0, 0, 0) and (1, 0, 0) lies (0.5, 0, 0); movement is mirrored in X
  // just as vertices are.
  EXPECT_EQ(Vec3(clip->tracks[0].Sample(0.5f)), Vec3(-0.5f, 0, 0));
}

TEST_F(RenderAssetsTest, PlainModelMaterialsBecomeSharedOnesUnlessAFileHasTheirName) {
  WriteContent("models/flag.gltf", kTriangle);
  const MeshRenderer& plain = *Spawn(R"({"model": "flag"})")->GetInChildren<MeshRenderer>();
  // Paint and Chalk are opaque and Pane blends, so three primitives come down to two materials.
  // Pointers are compared: the renderer must hold the very objects that Assets::Load returns.
  EXPECT_THAT(plain.materials, ElementsAre(Assets::Load<Material>("lit"), Assets::Load<Material>("glass")));
  // The triangles of Paint and Chalk are joined in one submesh: 2 triangles of 3 indices make 6.
  EXPECT_EQ(plain.SharedMesh()->submeshes[0].size(), 6u);
  // The shared material cannot hold Paint's colour, so the vertices do. glTF colour factors are
  // linear, and 0.214 is about 0.5 in sRGB.
  EXPECT_THAT(plain.SharedMesh()->colors[0], LooksLike({1, 0.5f, 0}));
  EXPECT_EQ(plain.SharedMesh(), Assets::Load<Mesh>("flag"));

  // Now that a material file is called Paint, the model uses it, and its vertices stay white so as
  // not to tint it. A second model is needed because flag has already been loaded with the shared
  // materials.
  WriteContent("materials/Paint.json", R"({"$extends": "glow"})");
  WriteContent("models/banner.gltf", kTriangle);
  const MeshRenderer& named = *Spawn(R"({"model": "banner"})")->GetInChildren<MeshRenderer>();
  EXPECT_EQ(named.SharedMaterial(), Assets::Load<Material>("Paint"));
  EXPECT_THAT(named.SharedMesh()->colors[0], LooksLike(kWhite));
}

TEST_F(RenderAssetsTest, FigureAtRestBakesToItsOwnMeshAndFollowsItsBones) {
  Node* figure = Spawn(R"({"model": "figure", "position": [3, 0, 4], "rotation": [0, 70, 0]})");
  const auto& body = *figure->Find("Body")->Get<SkinnedMeshRenderer>();
  const Bounds rest = body.SharedMesh()->bounds;
  // The figure stands at (3, 0, 4) and is turned by 70 degrees, yet the bounds agree, so its place
  // in the world must not enter the bake.
  EXPECT_LT(glm::distance(body.BakeMesh()->bounds.max, rest.max), 1e-3f);
  figure->Find("RightArm")->SetLocalEulerAngles({0, 0, -80});
  // The right arm reaches towards +X. Turning it by -80 degrees about Z draws that side in, while
  // the opposite side, min.x, has to stay put.
  EXPECT_LT(body.BakeMesh()->bounds.max.x, rest.max.x - 0.3f);
  EXPECT_NEAR(body.BakeMesh()->bounds.min.x, rest.min.x, 1e-3f);
}

// In the file the far copy is a node whose extras name, in farCopyOf, the node it stands in for.
// Loading hands its mesh to that node's renderer and drops the copy.
TEST_F(RenderAssetsTest, FiguresFarCopyIsNoNodeOfItsOwnButTheBodysFarMesh) {
  Node* figure = Spawn(R"({"model": "figure"})");
  EXPECT_EQ(figure->Find("BodyFar"), nullptr);
  const auto& body = *figure->Find("Body")->Get<SkinnedMeshRenderer>();
  ASSERT_NE(body.farMesh, nullptr);
  const Mesh& far = *body.farMesh;
  const auto triangles = [](const Mesh& mesh) { return mesh.submeshes.at(0).size() / 3; };
  EXPECT_LT(triangles(far), triangles(*body.SharedMesh()) / 2);
  // Equal bind poses in equal order let one set of bone matrices serve both meshes.
  EXPECT_EQ(far.bindPoses, body.SharedMesh()->bindPoses);
  EXPECT_TRUE(far.IsSkinned());
  EXPECT_EQ(far.uvs[0].size(), far.vertices.size()) << "the holes painted into the body show on it";
  EXPECT_LT(glm::distance(far.bounds.max, body.SharedMesh()->bounds.max), 0.05f);
}

TEST_F(RenderAssetsTest, CorruptModelIsAnErrorThatNamesTheFile) {
  // An entry holds a JSON pointer into kTriangle, the value to put there and a part of the
  // expected error. Four corners need 4 * 12 = 48 bytes where the view has 36. The values 1ull <<
  // 40 would become 0 if cut to 32 bits, so sizes must be checked at full width. Accessor 2 holds
  // two vectors, too few as normals for three corners; accessor 0 holds three, too many as output
  // for two key times. Child 0 under node 1 closes a circle.
  const std::tuple<const char*, Json, const char*> faults[] = {
      {"/accessors/0/count", 4, "past its buffer view"},
      {"/accessors/0/byteOffset", 1ull << 40, "past its buffer view"},
      {"/accessors/0/count", 1ull << 40, "wrong shape"},
      {"/accessors/0/count", 2, "triangle"},
      {"/bufferViews/0/byteLength", 400, "past its buffer"},
      {"/meshes/0/primitives/0/attributes/POSITION", 9, "outside its list"},
      {"/meshes/0/primitives/0/attributes/NORMAL", 2, "does not match"},
      {"/meshes/0/primitives/0/material", 9, "outside its list"},
      {"/nodes/1/children", {0}, "tree"},
      {"/nodes/1/skin", 0, "outside its list"},
      {"/nodes/1/extras/farCopyOf", "Arm", "has a far copy but no mesh"},
      {"/animations/0/samplers/0/output", 0, "do not fit"},
      {"/buffers/0/uri", "../../../../../../etc/passwd", "self-contained"},
  };
  for (const auto& [place, value, reason] : faults) {
    Json file = Json::parse(kTriangle);
    // Each fault goes into a freshly parsed file, so they do not add up. Assigning through a
    // pointer also creates missing members, such as NORMAL, skin and children.
    file[Json::json_pointer(place)] = value;
    ExpectRefused<Model>("models", ".gltf", file.dump(), reason);
  }
  // A far copy and the node it stands in for, each time in a new list of nodes.
  const std::pair<const char*, const char*> farCopyFaults[] = {
      {R"([{"name": "Arm", "mesh": 0, "children": [1]}, {"name": "Flag", "mesh": 0, "extras": {"farCopyOf": "Arm"}}])",
       "is not skinned"},
      {R"([{"name": "Arm", "children": [1, 2]}, {"name": "Flag", "mesh": 0, "extras": {"farCopyOf": "Arm"}},
           {"name": "Flag2", "mesh": 0, "extras": {"farCopyOf": "Arm"}}])",
       "two far copies"},
      {R"([{"name": "Arm", "children": [1]}, {"name": "Flag", "mesh": 0, "extras": {"farCopyOf": "Arm"}, "children": [2]},
           {"name": "Tip"}])",
       "has children"},
  };
  // Node 0 is Arm in all three lists and reaches the others through children, so the tree itself
  // is sound and the far copy is what gets refused.
  for (const auto& [nodes, reason] : farCopyFaults) {
    Json file = Json::parse(kTriangle);
    file["nodes"] = Json::parse(nodes);
    ExpectRefused<Model>("models", ".gltf", file.dump(), reason);
  }
  const std::string real = Assets::ReadFile("models", "figure", {".glb"})->bytes;
  // These lengths leave an empty file, the first 4 bytes of the header, 10 bytes of JSON text, and
  // a file without its last 100 bytes.
  for (std::size_t length : {0ul, 4ul, 30ul, real.size() - 100}) {
    ExpectRefused<Model>("models", ".glb", real.substr(0, length), "glTF");
  }
  // The written return type matters: without it the lambda would return a copy, and the edits
  // below would not reach the file.
  const auto farCopy = [](Json& file) -> Json& {
    for (Json& node : file["nodes"]) {
      if (node.contains("extras") && node["extras"].contains("farCopyOf")) return node;
    }
    throw std::logic_error("the figure has no far copy");
  };
  ExpectRefused<Model>("models", ".glb",
                       WithJson(real,
                                [&](Json& file) {
                                  // Taking the last material is a fault only while the far mesh
                                  // does not use that one already.
                                  file["meshes"][farCopy(file)["mesh"].get<int>()]["primitives"][0]["material"] =
                                      file["materials"].size() - 1;
                                }),
                       "other materials");
  ExpectRefused<Model>("models", ".glb",
                       WithJson(real,
                                [&](Json& file) {
                                  // Vertices refer to joints by their place in the list, so the
                                  // same joints in reverse count as other bones. The new skin is
                                  // appended to leave the existing ones as they are.
                                  Json reversed = file["skins"][0];
                                  std::ranges::reverse(reversed["joints"]);
                                  file["skins"].push_back(reversed);
                                  farCopy(file)["skin"] = file["skins"].size() - 1;
                                }),
                       "other bones");
}

TEST_F(RenderAssetsTest, PictureKeepsItsBottomRowAndACorruptOneIsAnError) {
  Bitmap picture(1, 2, kRed);
  // Rows of two colours reveal a flip: if writing and reading disagreed about which row comes
  // first, red and green would change places.
  picture.SetPixel(0, 1, kGreen);
  const auto path = folder.path / "picture.png";
  ASSERT_TRUE(picture.WritePng(path));
  EXPECT_FALSE(picture.WritePng(folder.path / "missing" / "picture.png"));
  std::ifstream file(path, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  WriteContent("textures/picture.png", bytes);
  EXPECT_EQ(Assets::Load<Texture>("picture")->Pixels().bytes, picture.bytes);

  ExpectRefused<Texture>("textures", ".png", "", "not a picture");
  // 45 bytes cover the 8-byte PNG signature and the 25-byte header chunk, so the file starts as a
  // proper picture and then breaks off.
  ExpectRefused<Texture>("textures", ".png", bytes.substr(0, 45), "picture");
}

TEST_F(RenderAssetsTest, BadShaderOrMaterialIsAnErrorThatNamesTheFile) {
  ExpectRefused<Shader>("shaders", ".glsl", "\n#pragma blend sideways", "line 2");
  ExpectRefused<Shader>("shaders", ".glsl", "#pragma property _Size big", "line 1");
  ExpectRefused<Shader>("shaders", ".glsl", "#include \"../materials/lit\"", "to include");
  ExpectRefused<Material>("materials", ".json", "{}", "needs a shader");
  ExpectRefused<Material>("materials", ".json", R"({"shader": "lit", "cull": "some"})", "no cull");
  // The texture is what is missing, yet the one error has to name the material's file as well.
  ExpectRefused<Material>("materials", ".json", R"({"shader": "lit", "properties": {"_MainTex": "nowhere"}})",
                          "nowhere");
}

TEST_F(RenderAssetsTest, MaterialBuildsOnItsBaseAndItsShadersDefaults) {
  WriteContent("materials/base.json", R"({"shader": "skin", "blend": "alpha", "properties": {"_Color": "#FF0000"}})");
  // Properties are merged one by one: _Color comes from the base although this file has a
  // properties object of its own, and _ColorBack, set in neither, comes from the shader.
  WriteContent("materials/derived.json",
               R"({"$extends": "base", "depth": "write", "properties": {"_FresnelTo": 0.5}})");
  const auto material = Assets::Load<Material>("derived");
  EXPECT_EQ(material->GetColor("_Color"), kRed);
  EXPECT_EQ(material->GetFloat("_FresnelTo"), 0.5f);
  EXPECT_EQ(material->GetColor("_ColorBack"), kWhite);
  // The queue follows from the base's alpha blending, while depth writing is asked for by the
  // derived file.
  EXPECT_EQ(material->state.queue, kTransparentQueue);
  EXPECT_TRUE(material->state.depthWrite);
}

}  // namespace
}  // namespace engine
