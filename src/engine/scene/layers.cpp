/*
 * A layer's number is its index in the project's list of names, and a mask sets the bit of that
 * number.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/assets/internal/project.h"
#include "engine/core/global.h"

namespace engine {

int LayerByName(std::string_view name) {
  const std::vector<std::string>& layers = Global<Project>().layers;
  const auto found = std::ranges::find(layers, name);
  const auto layer = static_cast<int>(found - layers.begin());
  // A name at index 32 or beyond also gives -1, as a mask has no bit for it. This keeps the shift
  // in `Of` below 32.
  return found != layers.end() && LayerMask::All().Contains(layer) ? layer : -1;
}

std::string LayerName(int layer) {
  const std::vector<std::string>& layers = Global<Project>().layers;
  return layer >= 0 && layer < std::ssize(layers) ? layers[layer] : std::string();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) {
    if (const int layer = LayerByName(name); layer >= 0) mask.bits |= 1u << layer;
  }
  return mask;
}

}  // namespace engine
