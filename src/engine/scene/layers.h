#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A node is on one of 32 layers, which cameras and physics both filter by. The project file names them.

/// -1 for a name that the project does not have.
int LayerByName(std::string_view name);
/// Empty for a layer without a name.
std::string LayerName(int layer);

/// A set of layers. In content: a list of names, or "all".
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  /// Unknown names are left out.
  static LayerMask Of(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1); }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};

}  // namespace engine
