#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Texture;

/// The name of a shader property or keyword, reduced to a number. Keep it in a `constexpr` to pay for that only once.
class PropertyId {
 public:
  constexpr PropertyId(std::string_view name) { Append(name); }
  constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  /// The id of this name with `suffix` added to it.
  constexpr PropertyId operator+(std::string_view suffix) const {
    PropertyId longer = *this;
    longer.Append(suffix);
    return longer;
  }
  constexpr bool operator==(const PropertyId&) const = default;

 private:
  constexpr void Append(std::string_view text) {
    for (char letter : text) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 0x100000001b3u;
  }

  std::uint64_t hash = 0xcbf29ce484222325u;
};

inline constexpr PropertyId kMainTexture = "_MainTex";
inline constexpr PropertyId kMainColor = "_Color";

/// Named values and keywords for shaders. Numbers, vectors and colours share one form, so any of them can be read as
/// another; a name that was never set reads as zero, the identity matrix or no texture.
class PropertySet {
 public:
  using Value = std::variant<Vec4, Mat4, std::shared_ptr<Texture>>;

  void SetFloat(PropertyId id, float value) { Set(id, Vec4(value, 0, 0, 0)); }
  void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
  void SetVector(PropertyId id, const Vec4& value) { Set(id, value); }
  void SetColor(PropertyId id, const Color& value) { Set(id, value.ToVec4()); }
  void SetMatrix(PropertyId id, const Mat4& value) { Set(id, value); }
  void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Set(id, std::move(value)); }
  void Set(PropertyId id, Value value);

  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
  Vec4 GetVector(PropertyId id) const;
  Color GetColor(PropertyId id) const { return Color::FromVec4(GetVector(id)); }
  Mat4 GetMatrix(PropertyId id) const;
  std::shared_ptr<Texture> GetTexture(PropertyId id) const;
  bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
  const Value* Find(PropertyId id) const;

  /// Takes over all the values and keywords that `other` has.
  void Merge(const PropertySet& other);

  /// A shader that declares the keyword is compiled with it defined while it is on.
  void SetKeyword(PropertyId keyword, bool on);
  bool IsKeywordEnabled(PropertyId keyword) const;

 private:
  std::vector<std::pair<PropertyId, Value>> values;
  std::vector<PropertyId> keywords;
};

}  // namespace engine
