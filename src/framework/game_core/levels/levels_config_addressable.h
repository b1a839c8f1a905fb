#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace framework {

/// Says which asset each sub-level is, without loading any of them.
class LevelsConfigAddressable final : public engine::Config {
 public:
  struct LevelInfo {
    void Describe(engine::Fields& fields);

    /// The sub-level's id.
    std::string Name;
    /// The name of a `LevelConfig` or, if there is no such config, of a template with a `LevelInfo` on its top node.
    std::string Level;
    /// Only a note for the reader: the kind of the asset decides.
    bool NeedInstantiate = false;
  };

  void Describe(engine::Fields& fields) override;

  /// Null, or none, for an id that is not listed.
  const LevelInfo* GetLevelInfo(std::string_view id) const;
  std::optional<std::string> GetLevel(std::string_view id) const;
  /// Whether the id is listed and names a config or a template that the game has: whether a level loader can try it.
  bool CanLoad(std::string_view id) const;

  std::vector<LevelInfo> LevelInfos;
};

}  // namespace framework
