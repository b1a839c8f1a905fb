/*
 * Tells the registry how render types come out of content. Asset kinds tie a type to a folder and,
 * where given, to file extensions and a loader. Providers serve keys that are not plain file
 * names: the built-in meshes and the parts of models. A part taken from a model is handed out in a
 * pointer that also holds the model.
 */
#include "engine/render/render_types.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/primitives.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {
namespace {

constexpr const char* kShaderFolder = "shaders";
/// In metres.
constexpr float kBevel = 0.04f;

std::shared_ptr<Asset> LoadTexture(const ContentFile& file) {
  auto texture = std::make_shared<Texture>(Bitmap::Decode(file.bytes));
  // Set before the upload, which is given the texture with this choice already made.
  texture->mipmaps = true;
  // Content is loaded as a scene is made, before it is drawn, so that is the time to pay for the upload.
  if (auto* graphics = FindGlobal<Graphics>()) graphics->Upload(*texture);
  return texture;
}

std::string ReadShaderInclude(const std::string& key) {
  std::optional<ContentFile> file = Assets::ReadFile(kShaderFolder, key, {".glsl"});
  if (!file) throw ContentError("there is no shader \"" + key + "\" to include");
  return std::move(file->bytes);
}

std::shared_ptr<Asset> LoadShader(const ContentFile& file) {
  // The shader is handed the include reader as a callback, which throws a `ContentError` for a key
  // without a file.
  return std::make_shared<Shader>(file.key, file.bytes, ReadShaderInclude);
}

std::shared_ptr<Asset> LoadModel(const ContentFile& file) { return std::make_shared<Model>(file); }

/// A pointer to a part that keeps its model loaded, so that the next scene does not import the file a second time.
std::shared_ptr<Asset> Holding(std::shared_ptr<Model> model, std::shared_ptr<Asset> part) {
  // Without this, a name that the model lacks would give a null pointer that still holds the
  // model.
  if (!part) return nullptr;
  // The deleter frees nothing itself. It lets go of the two references it holds, the part's before
  // the model's. The result has its own reference count, apart from that of `part`.
  return {part.get(), [model = std::move(model), part](Asset*) mutable {
            part.reset();
            model.reset();
          }};
}

std::shared_ptr<Asset> LoadFirstMesh(const ContentFile& file) {
  // Uses only the file's key and asks for the model as an asset, instead of importing the bytes
  // here.
  const auto model = Assets::Require<Model>(file.key);
  if (model->meshes.all.empty()) throw ContentError("the model has no mesh");
  return Holding(model, model->meshes.all.front().second);
}

std::optional<MeshData> BuiltInMeshData(const std::string& key) {
  if (key == "box") return primitives::Box();
  if (key == "bevelled_box") return primitives::Box(Vec3(1), kBevel);
  if (key == "sphere") return primitives::Sphere();
  if (key == "quad") return primitives::Quad();
  if (key == "cylinder") return primitives::Cylinder();
  Vec3 size;
  char more = 0;
  // The `%c` catches trailing text: "bevelled_box:2x0.5x3" converts three values, but with an "m"
  // behind it four, and with the last side left out two. Anything but three is refused, and the
  // sides are looked at only once all were read.
  const bool sized = std::sscanf(key.c_str(), "bevelled_box:%fx%fx%f%c", &size.x, &size.y, &size.z, &more) == 3;
  if (sized && size.x > 0 && size.y > 0 && size.z > 0) return primitives::Box(size, kBevel);
  return std::nullopt;
}

std::shared_ptr<Asset> BuiltInMesh(std::string_view key) {
  std::optional<MeshData> data = BuiltInMeshData(std::string(key));
  return data ? std::make_shared<Mesh>(std::move(*data)) : nullptr;
}

// The member pointer says which list of the model to search, and `T` follows from it, so one
// function serves meshes, materials and clips.
template <class T>
void AddModelParts(Registry& registry, Model::Parts<T> Model::* parts) {
  registry.AddAssetProvider<T>([parts](std::string_view key) -> std::shared_ptr<Asset> {
    // "figure#Run" splits into the model "figure" and the part "Run". A key without the mark is
    // not for this provider and gives null.
    const std::size_t mark = key.find('#');
    if (mark == key.npos) return nullptr;
    const auto model = Assets::Require<Model>(key.substr(0, mark));
    return Holding(model, (*model.*parts).Find(key.substr(mark + 1)));
  });
}

}  // namespace

void RegisterRenderTypes(Registry& registry) {
  registry.Add<Camera, Environment, Light, Material, MeshRenderer, SkinnedMeshRenderer>();
  registry.AddAssetKind<Material>({"materials"});
  registry.AddAssetKind<Shader>({kShaderFolder, {".glsl"}, LoadShader});
  registry.AddAssetKind<Texture>({"textures", {".png"}, LoadTexture});
  registry.AddAssetKind<Model>({"models", {".glb", ".gltf"}, LoadModel});
  // Shares its folder and extensions with `Model`: the type asked for decides whether a key yields
  // the whole model or its first mesh.
  registry.AddAssetKind<Mesh>({"models", {".glb", ".gltf"}, LoadFirstMesh});
  registry.AddAssetProvider<Mesh>(BuiltInMesh);
  AddModelParts(registry, &Model::meshes);
  AddModelParts(registry, &Model::materials);
  AddModelParts(registry, &Model::clips);
  registry.AddNodeSource("model", [](std::string_view key) { return Assets::Require<Model>(key)->Definition(); });
}

}  // namespace engine
