#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/property_set.h"
#include "engine/render/render_state.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// A shader with values for it. Materials from content are shared: to change one object's look, use its renderer's
/// `OwnMaterial`. As a file in materials/, or in place:
///
///     {"shader": "lit",
///      "properties": {"_Color": "#FF4D5E", "_MainTex": "tiles", "_MainTex_ST": [4, 4, 0, 0], "_SpecValue": 0.3},
///      "keywords": ["CUTOUT"], "blend": "alpha", "cull": "none", "depth": "test", "queue": 3000, "repeat": true}
///
/// The properties "_BlendSrc" and "_BlendDst", when both are set, replace the blend factors of `state`.
class Material : public Asset, public PropertySet {
 public:
  /// For content, which then names the shader.
  Material() = default;
  /// Starts with the shader's render state. Throws if there is no shader.
  explicit Material(std::shared_ptr<Shader> shader);

  void Describe(Fields& fields) override;
  void OnContentRead() override;

  std::shared_ptr<Material> Clone() const;

  std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

  /// A texture's scale and offset are the vector named after it with "_ST" added.
  Vec2 GetTextureOffset(PropertyId texture = kMainTexture) const;
  Vec2 GetTextureScale(PropertyId texture = kMainTexture) const;
  void SetTextureOffset(PropertyId texture, const Vec2& offset);
  void SetTextureScale(PropertyId texture, const Vec2& scale);

  /// Like those of a `PropertySet`, but a name that was never set reads as the shader's default.
  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
  Vec4 GetVector(PropertyId id) const { return SourceOf(id).GetVector(id); }
  Color GetColor(PropertyId id) const { return SourceOf(id).GetColor(id); }

  /// `name`, or else its key.
  const std::string& Name() const { return name.empty() ? assetKey : name; }

  std::string name;
  std::shared_ptr<Shader> shader;
  RenderState state;
  /// Tiles its textures, whatever their own wrap mode.
  bool repeat = false;

 private:
  const PropertySet& SourceOf(PropertyId id) const;
  Vec4 ScaleAndOffset(PropertyId texture) const;

  /// What content said, which `OnContentRead` lays over the shader's own settings.
  struct {
    std::vector<std::string> keywords;
    std::optional<std::string> blend, cull, depth;
    std::optional<int> queue;
  } written;
};

}  // namespace engine
