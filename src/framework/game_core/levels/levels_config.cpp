/*
 * Answers which level belongs to a level index, and refuses lists that could not be played. Bad
 * content throws when it is read, while a bad remote list is turned down with a reason. An index
 * inside the list gives its own entry; a later one goes to the repeat rule or, without one, to the
 * repeatable levels in turn.
 */
#include "framework/game_core/levels/levels_config.h"

#include "engine/inject/container.h"
#include "framework/core/util/field_marks.h"
#include "framework/game_core/levels/levels_config_addressable.h"
#include "framework/game_core/levels/repeat_levels_config.h"

namespace framework {
namespace {

/// Why the list cannot be played; empty if it can.
std::string FindProblem(const LevelsConfig::Entries& levels) {
  // The lookups rely on both checks: repeating divides by the number of repeatable levels, and
  // callers take a level's last sub-level.
  if (levels.empty()) return "the list of levels is empty";
  for (const auto& level : levels) {
    if (level.SubLevels.empty()) return fmt::format("level '{}' has no sub-levels", level.LevelId);
  }
  return {};
}

}  // namespace

void LevelsConfig::LevelConfig::Describe(engine::Fields& fields) {
  fields("level_id", LevelId);
  fields("repeat_level", RepeatLevel);
  fields("sublevel_ids", SubLevels, LevelIdAttribute);
}

void LevelsConfig::Describe(engine::Fields& fields) {
  fields("Levels", Levels, {.remote = "levels_config_list"});
  fields("m_repeatLevelsConfig", m_repeatLevelsConfig);
}

void LevelsConfig::OnContentRead() {
  if (const std::string problem = FindProblem(Levels); !problem.empty()) throw engine::ContentError(problem);
}

std::string LevelsConfig::RemoteProblem(const engine::Field& candidate) const {
  const Entries* levels = candidate.As<Entries>();
  // A field of another type is not the list, so there is nothing to object to.
  if (!levels) return {};
  if (std::string problem = FindProblem(*levels); !problem.empty()) return problem;
  // A level that cannot be loaded would hold up the player at the menu, every time he tries it.
  const std::shared_ptr<const LevelsConfigAddressable> table = m_table.lock();
  // Until the table is known, only the shape of the list can be checked.
  if (!table) return {};
  for (const LevelConfig& level : *levels) {
    for (const std::string& subLevel : level.SubLevels) {
      if (!table->CanLoad(subLevel)) {
        return fmt::format("level '{}' has the sub-level '{}', which the game does not have", level.LevelId, subLevel);
      }
    }
  }
  return {};
}

void LevelsConfig::Inject(engine::Container& container) {
  // The rule is held by this config, so its injection is passed on from here.
  if (m_repeatLevelsConfig) container.InjectInto(*m_repeatLevelsConfig);
}

const LevelsConfig::LevelConfig& LevelsConfig::GetLevelConfig(int levelIndex) const {
  // With ten levels, indexes 0 to 9 are listed and index 10 is the first to repeat.
  if (const LevelConfig* listed = TryGetLevelConfig(levelIndex)) return *listed;
  return m_repeatLevelsConfig ? m_repeatLevelsConfig->GetRepeatLevel(levelIndex, Levels) : GetRepeatLevel(levelIndex);
}

const LevelsConfig::LevelConfig* LevelsConfig::TryGetLevelConfig(int levelIndex) const {
  // Clamped before the lookup, so -1 gives the first level.
  levelIndex = std::max(levelIndex, 0);
  return levelIndex < std::ssize(Levels) ? &Levels[levelIndex] : nullptr;
}

const LevelsConfig::LevelConfig& LevelsConfig::GetRepeatLevel(int levelIndex) const {
  return RepeatLevelsConfig::InTurn(levelIndex, Levels);
}

void LevelsConfig::ToJson() const { engine::LogInfo("{}", engine::ToJson(Levels)); }

}  // namespace framework
