#pragma once

#include "gameplay/abilities/ability_asset.h"

namespace gameplay {

struct DeathNpcSignal;

/// Heals by a fixed amount.
class AddHpAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;
  using AbilityAsset::GetDescription;
  std::string GetDescription(std::string_view format) const override;

  float addHpCount = 0;

 private:
  void OnUsed() override;
};

/// Raises both the maximum and the present health.
class IncreaseMaxHpAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;
  using AbilityAsset::GetDescription;
  std::string GetDescription(std::string_view format) const override;

  float addHpCount = 0;

 private:
  void Init() override;
  void OnUsed() override;
};

class ExtraLifeAbility final : public AbilityAsset {
 private:
  void OnUsed() override;
};

/// Heals for every enemy that the drill kills.
class DrillVampirismAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;
  void ResetAbility() override;

  /// In percent of the health that the level started with, for each use.
  float increaseValuePercent = 0;

 private:
  void Init() override;
  void OnUsed() override;
  void OnDeathNpcSignal(const DeathNpcSignal& signal);

  std::vector<engine::Subscription> subscriptions;
};

}  // namespace gameplay
