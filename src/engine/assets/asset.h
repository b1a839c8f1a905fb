#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

/// Something loaded from content and shared: held by `std::shared_ptr`, and the same object for everybody who asks
/// for the same key. As a field it is written as its key or, if its kind is described by JSON, in place.
class Asset : public Object {
 public:
  /// Its key; empty for one that was made in code or written in place.
  std::string assetKey;
};

/// A record of settings in content/configs. The file names its class: {"$type": "DrillConfig", "damage": 10}.
class Config : public Asset {};

}  // namespace engine
