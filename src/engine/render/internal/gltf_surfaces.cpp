/*
 * Turns the materials of a glTF file into surfaces, in the file's order. Each surface names a
 * material by key, with a tint where the glTF data sets one. When a base colour texture is needed
 * too, the surface also carries a clone of that material, so the shared one stays untouched.
 */
#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/render/graphics.h"
#include "engine/render/internal/gltf_import.h"

namespace engine::internal {
namespace {

std::shared_ptr<Texture> ImportTexture(const GltfFile& file, const tinygltf::Texture& source) {
  const tinygltf::Image& image = At(file.images, source.source);
  const std::string_view embedded(reinterpret_cast<const char*>(image.image.data()), image.image.size());
  auto texture =
      std::make_shared<Texture>(Bitmap::Decode(image.bufferView < 0 ? embedded : file.ViewBytes(image.bufferView)));
  // A texture without a sampler gets tinygltf's defaults, which come out below as Repeat and
  // Bilinear. Mirrored repeat also becomes Repeat.
  const tinygltf::Sampler sampler = source.sampler < 0 ? tinygltf::Sampler() : At(file.samplers, source.sampler);
  texture->mipmaps = true;
  texture->wrap = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ? WrapMode::Clamp : WrapMode::Repeat;
  texture->filter = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ? FilterMode::Point : FilterMode::Bilinear;
  // Comes after the sampling settings, so that they are in place when the device copy is made.
  // With no Graphics, the texture is returned without an upload.
  if (auto* graphics = FindGlobal<Graphics>()) graphics->Upload(*texture);
  return texture;
}

GltfSurface PlainSurface(const tinygltf::Material& source) {
  const Vec4 base = ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1));
  const Vec3 emission = ToVector(source.emissiveFactor, Vec4(0));
  // The order decides: blending wins over emission, and emission over unlit. An opaque source with
  // emission (0, 0.5, 0) becomes "glow" tinted (0, 0.5, 0, 1), and its base colour is dropped.
  if (source.alphaMode == "BLEND") return {.materialKey = "glass", .tint = base};
  if (emission != Vec3(0)) return {.materialKey = "glow", .tint = Vec4(emission, 1)};
  return {.materialKey = source.extensions.contains("KHR_materials_unlit") ? "glow" : "lit", .tint = base};
}

GltfSurface ImportSurface(const GltfFile& file, const tinygltf::Material& source, const std::string& name) {
  // An existing material of the same name replaces all that the file says about this one. Names
  // with '#' are not looked up.
  if (name.find('#') == name.npos && Assets::Exists<Material>(name)) return {.materialKey = name};
  GltfSurface surface = PlainSurface(source);
  const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
  if (texture < 0) return surface;
  surface.own = Assets::Require<Material>(surface.materialKey)->Clone();
  surface.own->name = name;
  surface.own->SetMainTexture(ImportTexture(file, At(file.textures, texture)));
  surface.own->SetKeyword("CUTOUT", source.alphaMode == "MASK");
  if (source.doubleSided) surface.own->state.cull = CullMode::None;
  return surface;
}

}  // namespace

std::vector<GltfSurface> ImportSurfaces(const GltfFile& file) {
  std::vector<GltfSurface> surfaces;
  for (const std::string& name : UniqueNames(file.materials, "Material")) {
    // The count of surfaces so far is the index of the current material, so UniqueNames must give
    // one name per material, in order.
    surfaces.push_back(ImportSurface(file, file.materials[surfaces.size()], name));
  }
  return surfaces;
}

}  // namespace engine::internal
