#pragma once

#include "engine/ui/text.h"
#include "flow/screens/skins/skin_stats_values_view.h"
#include "gameplay/skins/skin_data.h"

namespace flow {

/// A skin's name and its two stat bars. For a skin that the catalogue lacks they keep their last look.
class SkinStatsWidget final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// With `needStatComparison`, arrows compare the skin with the equipped one.
  void UpdateData(std::string_view skinId, gameplay::ESkinType type, bool needStatComparison);
  void ActivateAndUpdateDrillStats(std::string_view skinId, bool needStatComparison);
  void ActivateAndUpdateGrappleStats(std::string_view skinId, bool needStatComparison);

  const gameplay::SkinInfo* GetInfoBy(std::string_view id, gameplay::ESkinType type) const;
  /// A gain is measured against the old value and a loss against the new. Equal values count as `Low`.
  static ESkinStatsCompareState CompareStats(float current, float old);

 private:
  const gameplay::SkinInfo* Rival(gameplay::ESkinType type, bool needStatComparison) const;

  engine::Ref<engine::Node> drillRoot;
  engine::Ref<engine::Node> grappleRoot;
  engine::Ref<engine::Text> drillName;
  engine::Ref<SkinStatsValuesView> drillForceValuesView;
  engine::Ref<SkinStatsValuesView> drillOverheatValuesView;
  engine::Ref<engine::Text> grappleName;
  engine::Ref<SkinStatsValuesView> grappleDistanceValuesView;
  engine::Ref<SkinStatsValuesView> grappleSpeedValuesView;

  engine::Ref<gameplay::SkinsConfig> skinsConfig;
  engine::Ref<gameplay::SkinData> skinData;
};

}  // namespace flow
