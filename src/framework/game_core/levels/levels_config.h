#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/remote_config/remote_config.h"

namespace framework {

class LevelsConfigAddressable;
class RepeatLevelsConfig;

/// The levels in the order they are played. The player's level index only grows: past the end of the list, levels
/// repeat. The list is never empty and every level has a sub-level; content or a remote value that says otherwise is
/// refused. So is a remote list with a sub-level that the table of sub-levels cannot load, once the table is known.
class LevelsConfig : public RemoteConfig {
 public:
  struct LevelConfig {
    void Describe(engine::Fields& fields);

    std::string LevelId;
    bool RepeatLevel = true;
    /// Names in `LevelsConfigAddressable`, played one after another.
    std::vector<std::string> SubLevels;
  };
  using Entries = std::vector<LevelConfig>;

  void Describe(engine::Fields& fields) override;
  void OnContentRead() override;
  void Inject(engine::Container& container) override;
  std::string RemoteProblem(const engine::Field& candidate) const override;

  // A negative index reads as 0. A remote value may replace the list, so do not keep an entry.
  virtual const LevelConfig& GetLevelConfig(int levelIndex) const;
  /// Null past the end of the list.
  virtual const LevelConfig* TryGetLevelConfig(int levelIndex) const;

  /// Writes the list to the log, in the form that its remote value takes.
  void ToJson() const;

  /// The table that the sub-levels are loaded from, against which a remote list is checked. The game's config gives
  /// it when it is read; the list itself holds no reference to it.
  void UseTable(const std::shared_ptr<const LevelsConfigAddressable>& table) { m_table = table; }

  Entries Levels;

 protected:
  /// For an index past the end of the list.
  virtual const LevelConfig& GetRepeatLevel(int levelIndex) const;

 private:
  /// Without one, the repeatable levels take turns.
  std::shared_ptr<RepeatLevelsConfig> m_repeatLevelsConfig;
  std::weak_ptr<const LevelsConfigAddressable> m_table;
};

}  // namespace framework
