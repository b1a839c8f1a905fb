#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/global.h"

namespace framework {

struct NamedPanelId {
  std::string_view name;
  std::string_view id;
};

/// The tables of panel ids in which `UIManager::GetPanelNameById` looks, in the order they were marked. A layer marks
/// its table where it registers its types.
struct AssetPathProviderAttribute {
  /// The table must last as long as the process.
  static void Mark(std::span<const NamedPanelId> table) {
    engine::Global<AssetPathProviderAttribute>().tables.push_back(table);
  }

  std::vector<std::span<const NamedPanelId>> tables;
};

}  // namespace framework
