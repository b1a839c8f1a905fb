/*
 * Looks up a sub-level's id in a plain list and says which asset stands behind it. `GetLevel` and
 * `CanLoad` both build on `GetLevelInfo`, and neither loads anything.
 */
#include "framework/game_core/levels/levels_config_addressable.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/scene/template.h"

namespace framework {

void LevelsConfigAddressable::LevelInfo::Describe(engine::Fields& fields) {
  fields("Name", Name);
  fields("Level", Level);
  fields("NeedInstantiate", NeedInstantiate);
}

void LevelsConfigAddressable::Describe(engine::Fields& fields) { fields("LevelInfos", LevelInfos); }

const LevelsConfigAddressable::LevelInfo* LevelsConfigAddressable::GetLevelInfo(std::string_view id) const {
  // If an id is listed twice, the first entry wins. The pointer returned points into `LevelInfos`,
  // so it must not outlive a change to that list.
  const auto found = std::ranges::find(LevelInfos, id, &LevelInfo::Name);
  return found == LevelInfos.end() ? nullptr : &*found;
}

std::optional<std::string> LevelsConfigAddressable::GetLevel(std::string_view id) const {
  const LevelInfo* info = GetLevelInfo(id);
  return info ? std::optional(info->Level) : std::nullopt;
}

bool LevelsConfigAddressable::CanLoad(std::string_view id) const {
  using engine::Assets;
  const std::optional<std::string> level = GetLevel(id);
  return level && (Assets::Exists<engine::Config>(*level) || Assets::Exists<engine::Template>(*level));
}

}  // namespace framework
