#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/ui/anchors.h"

namespace engine {

class Texture;
struct ContentFile;

/// A picture for an `Image`: any PNG below content/textures, by its key. One pixel is one canvas unit. A file
/// `borders.json`, in its folder or one above, gives nine-slice borders by name: {"panel": [left, bottom, right, top]}.
class Sprite : public Asset {
 public:
  explicit Sprite(std::shared_ptr<Texture> texture, const Insets& border = {});
  static std::shared_ptr<Asset> Load(const ContentFile& file);

  Vec2 Size() const;

  const std::shared_ptr<Texture> texture;
  const Insets border;
};

}  // namespace engine
