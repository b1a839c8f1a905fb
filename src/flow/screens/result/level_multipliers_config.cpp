/*
 * Finds the multiplier in two steps: `ItemFor` chooses the level's row, and `GetLevelMultiplier`
 * chooses the entry by the number of refusals. No row, or an empty one, gives 1.
 */
#include "flow/screens/result/level_multipliers_config.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/random.h"

namespace flow {

void LevelMultipliersItem::Describe(engine::Fields& fields) {
  fields("level", m_level);
  fields("multipliers", m_multipliers);
}

void LevelMultipliersConfig::Describe(engine::Fields& fields) {
  fields("m_levelMultipliersItems", m_levelMultipliersItems, {.remote = "levels_multipliers_config_list"});
  fields("m_showMultiplierEachLevel", m_showMultiplierEachLevel, {.remote = "show_multiplier_each_level"});
}

std::string LevelMultipliersConfig::RemoteProblem(const engine::Field& candidate) const {
  const auto* items = candidate.As<std::vector<LevelMultipliersItem>>();
  // A candidate for the other field is not a list of rows and passes unchecked.
  if (!items) return {};
  for (const LevelMultipliersItem& item : *items) {
    if (std::ranges::any_of(item.m_multipliers, [](int multiplier) { return multiplier < 0; })) {
      return fmt::format("level {} has a negative multiplier", item.m_level);
    }
  }
  return {};
}

int LevelMultipliersConfig::GetLevelMultiplier(int level, int tryIndex) const {
  const LevelMultipliersItem* item = ItemFor(level);
  if (!item || item->m_multipliers.empty()) return 1;
  // With multipliers 3 and 5, a try index of 0 gives 3, and 1 or 4 gives 5.
  return item->m_multipliers[std::clamp(tryIndex, 0, static_cast<int>(item->m_multipliers.size()) - 1)];
}

const LevelMultipliersItem* LevelMultipliersConfig::ItemFor(int level) const {
  const auto& items = m_levelMultipliersItems;
  if (items.empty()) return nullptr;
  const auto listed = std::ranges::find(items, level, &LevelMultipliersItem::m_level);
  if (listed != items.end()) return &*listed;

  const int lastListed = std::ranges::max_element(items, {}, &LevelMultipliersItem::m_level)->m_level;
  // With 9 as the last listed level and a step of 3, level 10 gives 2 and has no offer, while
  // level 11 gives 3 and has one. Unlisted levels below the last give 0 or less. The sum is in 64
  // bits so that the largest level cannot overflow.
  const std::int64_t past = std::int64_t{level} + 1 - lastListed;
  if (past <= 0 || m_showMultiplierEachLevel == 0 || past % m_showMultiplierEachLevel != 0) return nullptr;
  // Drawn anew on each call, so two calls for the same level can give different rows.
  return &items[engine::Random().Range(0, static_cast<int>(items.size()))];
}

}  // namespace flow
