/*
 * Reads materials from content and answers lookups of their values. Content fills the fields named
 * in Describe, and OnContentRead then builds the render state from the shader's, with the written
 * settings on top. A material made in code gets its name and state in the constructor instead.
 * Lookups try the material's own values first and then the shader's defaults.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "engine/assets/fields.h"

namespace engine {
namespace {

PropertySet::Value ReadProperty(const Reader& in) {
  // A number is stored in x, where GetFloat finds it.
  if (in.IsNumber()) return Vec4(in.As<float>(), 0, 0, 0);
  if (in.IsText() && in.Text().starts_with('#')) return in.As<Color>().ToVec4();
  // Text without a leading '#' is taken as a texture's key.
  if (!in.IsList()) return in.As<std::shared_ptr<Texture>>();
  if (in.Count() < 2 || in.Count() > 4) in.Fail("expected two to four numbers");
  // Short lists are filled up from here: [4, 4] becomes (4, 4, 0, 1).
  Vec4 vector(0, 0, 0, 1);
  for (std::size_t i = 0; i < in.Count(); ++i) vector[static_cast<int>(i)] = in.Item(i).As<float>();
  return vector;
}

void ApplySetting(RenderState& state, const std::string& setting, const std::optional<std::string>& value) {
  // An absent setting leaves the shader's choice in place; an unknown one stops the load.
  if (value && !state.Set(setting, *value)) throw ContentError("there is no " + setting + " \"" + *value + '"');
}

}  // namespace

/// A number, a colour, a vector or a texture's key for each name. Names are kept only as ids, so none is written.
template <>
struct Codec<PropertySet> : PlainCopy<PropertySet> {
  static void Read(const Reader& in, PropertySet& properties) {
    for (const std::string& name : in.Keys()) properties.Set(name, ReadProperty(in.Member(name)));
  }
  static void Write(Writer&, const PropertySet&) {}
};

Material::Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {
  // `this->` matters, since the parameter of the same name has already been moved from.
  if (!this->shader) throw std::invalid_argument("a material needs a shader");
  name = this->shader->name;
  state = this->shader->state;
}

void Material::Describe(Fields& fields) {
  fields("name", name);
  fields("shader", shader);
  fields("properties", static_cast<PropertySet&>(*this));
  fields("keywords", written.keywords);
  fields("blend", written.blend);
  fields("cull", written.cull);
  fields("depth", written.depth);
  fields("queue", written.queue);
  fields("repeat", repeat);
}

void Material::OnContentRead() {
  if (!shader) throw ContentError("a material needs a shader");
  for (const std::string& keyword : written.keywords) SetKeyword(keyword, true);
  // Must come before the settings below, which it would otherwise overwrite.
  state = shader->state;
  ApplySetting(state, "blend", written.blend);
  ApplySetting(state, "cull", written.cull);
  ApplySetting(state, "depth", written.depth);
  state.queue = written.queue.value_or(state.queue);
}

std::shared_ptr<Material> Material::Clone() const {
  // Throws if this material has no shader.
  auto copy = std::make_shared<Material>(shader);
  copy->Merge(*this);
  // Takes the key when there is no name, so the copy can still be recognised.
  copy->name = Name();
  copy->state = state;
  copy->repeat = repeat;
  return copy;
}

Vec2 Material::GetTextureOffset(PropertyId texture) const {
  const Vec4 placement = ScaleAndOffset(texture);
  return {placement.z, placement.w};
}

Vec2 Material::GetTextureScale(PropertyId texture) const { return Vec2(ScaleAndOffset(texture)); }

void Material::SetTextureOffset(PropertyId texture, const Vec2& offset) {
  // Scale and offset share one vector, so the other half is read and written back. With nothing
  // set, offset (0.5, 0) stores (1, 1, 0.5, 0). A scale that came from the shader's defaults
  // becomes the material's own.
  SetVector(texture + "_ST", Vec4(GetTextureScale(texture), offset));
}

void Material::SetTextureScale(PropertyId texture, const Vec2& scale) {
  SetVector(texture + "_ST", Vec4(scale, GetTextureOffset(texture)));
}

const PropertySet& Material::SourceOf(PropertyId id) const {
  if (HasProperty(id) || !shader) return *this;
  return shader->defaults;
}

Vec4 Material::ScaleAndOffset(PropertyId texture) const {
  const PropertyId id = texture + "_ST";
  // With no value in either place, the texture is neither scaled nor moved.
  return SourceOf(id).HasProperty(id) ? GetVector(id) : Vec4(1, 1, 0, 0);
}

}  // namespace engine
