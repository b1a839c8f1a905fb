#pragma once

#include <vector>

#include "framework/remote_config/remote_config.h"

namespace flow {

struct LevelMultipliersItem {
  void Describe(engine::Fields& fields);

  /// Counted from 0.
  int m_level = 0;
  /// The offer after no refusal, after one, and so on; the last stands for all further ones.
  std::vector<int> m_multipliers;
};

/// The multipliers that `MoneyProfitWidget` offers for a video.
class LevelMultipliersConfig final : public framework::RemoteConfig {
 public:
  void Describe(engine::Fields& fields) override;
  /// Refuses a table with a negative multiplier, which would turn the level's reward into a loss.
  std::string RemoteProblem(const engine::Field& candidate) const override;

  /// 1 stands for no offer. A level past the table may get the multipliers of a random row.
  int GetLevelMultiplier(int level, int tryIndex) const;

  std::vector<LevelMultipliersItem> m_levelMultipliersItems;
  /// Past the table, every so many levels have an offer: 0 for none, -1 for all.
  int m_showMultiplierEachLevel = 1;

 private:
  const LevelMultipliersItem* ItemFor(int level) const;
};

}  // namespace flow
