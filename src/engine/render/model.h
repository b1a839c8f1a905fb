#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/json.h"

namespace engine {

class AnimationClip;
class Material;
class Mesh;
struct ContentFile;

/// A glTF 2.0 file in models/, converted to our space: X is negated and colours become sRGB. It must be self-contained.
///
/// A node definition's "model" gives that node the file's top nodes as children. Its parts are assets too, with keys
/// such as "figure#Run". A material that is named like a file in materials/ is that file. Of the others, those without
/// a texture have their colour moved into the vertices and become "lit", "glass" or "glow", so that they batch.
/// Cameras, lights and animated blend shapes are passed over.
class Model : public Asset {
 public:
  /// Assets by name, in the file's order.
  template <class T>
  struct Parts {
    std::shared_ptr<T> Find(std::string_view name) const {
      for (const auto& [partName, part] : all) {
        if (partName == name) return part;
      }
      return nullptr;
    }

    std::vector<std::pair<std::string, std::shared_ptr<T>>> all;
  };

  /// Throws for a file that is corrupt or needs what we lack.
  explicit Model(const ContentFile& file);

  const Json& Definition() const { return *definition; }

  Parts<Mesh> meshes;
  /// Only those that the file itself defines.
  Parts<Material> materials;
  Parts<AnimationClip> clips;

 private:
  std::shared_ptr<const Json> definition;
};

}  // namespace engine
