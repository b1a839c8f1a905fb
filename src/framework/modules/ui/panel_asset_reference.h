#pragma once

#include <optional>
#include <string>

#include "engine/scene/template.h"
#include "framework/assets/asset_reference.h"

namespace framework {

/// Names a panel's template. In content: the panel's id.
struct PanelAssetReference : AssetReference<engine::Template> {
  /// None while the reference is not set.
  std::optional<std::string> PanelId() const { return IsValid() ? std::optional(Key()) : std::nullopt; }
};

}  // namespace framework

template <>
struct engine::Codec<framework::PanelAssetReference> : Codec<framework::AssetReference<Template>> {};
