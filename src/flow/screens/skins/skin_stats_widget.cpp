/*
 * Shows the two stats of a drill or a grapple. It turns on the root for the type, looks up the
 * skin and, if asked, the equipped one, then gives each `SkinStatsValuesView` a value, its range
 * and a comparison. Drill force and grapple speed are first turned into times, so their bars are
 * spaced by seconds, while the arrows still compare the raw stats.
 */
#include "flow/screens/skins/skin_stats_widget.h"

#include "engine/core/global.h"
#include "engine/inject/container.h"
#include "engine/platform/localization.h"

namespace flow {

using gameplay::ESkinType;
using gameplay::SkinInfo;

namespace {

constexpr float kDrillHitsPerSecond = 4;

// The member pointer lets one function serve each stat. Without a rival the state is `None`, which
// hides the arrows.
ESkinStatsCompareState Compare(const SkinInfo& skin, const SkinInfo* rival, float SkinInfo::* stat) {
  return rival ? SkinStatsWidget::CompareStats(skin.*stat, rival->*stat) : ESkinStatsCompareState::None;
}

/// A name that is also a term is translated.
void ShowName(engine::Text& label, const SkinInfo& skin) {
  // Without a translation the name is shown as it stands in the catalogue.
  label.SetText(engine::Global<engine::Localization>().TryTranslate(skin.Name).value_or(skin.Name));
}

}  // namespace

void SkinStatsWidget::Describe(engine::Fields& fields) {
  fields("drillRoot", drillRoot);
  fields("grappleRoot", grappleRoot);
  fields("drillName", drillName);
  fields("drillForceValuesView", drillForceValuesView);
  fields("drillOverheatValuesView", drillOverheatValuesView);
  fields("grappleName", grappleName);
  fields("grappleDistanceValuesView", grappleDistanceValuesView);
  fields("grappleSpeedValuesView", grappleSpeedValuesView);
}

void SkinStatsWidget::Inject(engine::Container& container) {
  skinsConfig = container.Resolve<gameplay::SkinsConfig>();
  skinData = container.Resolve<gameplay::SkinData>();
}

void SkinStatsWidget::UpdateData(std::string_view skinId, ESkinType type, bool needStatComparison) {
  if (type == ESkinType::Drill) ActivateAndUpdateDrillStats(skinId, needStatComparison);
  if (type == ESkinType::Grapple) ActivateAndUpdateGrappleStats(skinId, needStatComparison);
}

void SkinStatsWidget::ActivateAndUpdateDrillStats(std::string_view skinId, bool needStatComparison) {
  // The roots are switched before the lookup, so an unknown skin still brings up the right half,
  // with its old contents.
  drillRoot->SetActive(true);
  grappleRoot->SetActive(false);
  const SkinInfo* skin = GetInfoBy(skinId, ESkinType::Drill);
  if (!skin) return;

  const SkinInfo* rival = Rival(ESkinType::Drill, needStatComparison);
  const gameplay::SkinsConfig& all = *skinsConfig;
  // With a health of 100, a force of 5 takes 100 / (5 * 4) = 5 seconds and a force of 10 takes
  // 2.5. The weakest drill therefore gives the largest number, and the range passed below runs
  // downwards, which the view accepts.
  const auto secondsToKill = [&](float force) { return all.health / (force * kDrillHitsPerSecond); };
  ShowName(*drillName, *skin);
  drillForceValuesView->UpdateView(secondsToKill(skin->DrillForce), secondsToKill(all.minDrillForce),
                                   secondsToKill(all.maxDrillForce), Compare(*skin, rival, &SkinInfo::DrillForce));
  drillOverheatValuesView->UpdateView(skin->DrillOverheatTime, all.minDrillOverheatTime, all.maxDrillOverheatTime,
                                      Compare(*skin, rival, &SkinInfo::DrillOverheatTime));
}

void SkinStatsWidget::ActivateAndUpdateGrappleStats(std::string_view skinId, bool needStatComparison) {
  grappleRoot->SetActive(true);
  drillRoot->SetActive(false);
  const SkinInfo* skin = GetInfoBy(skinId, ESkinType::Grapple);
  if (!skin) return;

  const SkinInfo* rival = Rival(ESkinType::Grapple, needStatComparison);
  const gameplay::SkinsConfig& all = *skinsConfig;
  // Over an average distance of 20, a speed of 10 takes 2 seconds and a speed of 40 takes 0.5, so
  // this range runs downwards too.
  const auto secondsToArrive = [&](float speed) { return all.averageDistance / speed; };
  ShowName(*grappleName, *skin);
  grappleDistanceValuesView->UpdateView(skin->GrappleDistance, all.minGrappleDistance, all.maxGrappleDistance,
                                        Compare(*skin, rival, &SkinInfo::GrappleDistance));
  grappleSpeedValuesView->UpdateView(secondsToArrive(skin->GrappleSpeedForward), secondsToArrive(all.minGrappleSpeed),
                                     secondsToArrive(all.maxGrappleSpeed),
                                     Compare(*skin, rival, &SkinInfo::GrappleSpeedForward));
}

const SkinInfo* SkinStatsWidget::GetInfoBy(std::string_view id, ESkinType type) const {
  const gameplay::SkinConfig* skin = skinsConfig->GetConfig(type, id);
  // Points into the catalogue's own entry, so the caller must not keep it longer than the
  // catalogue.
  return skin ? &skin->Info : nullptr;
}

const SkinInfo* SkinStatsWidget::Rival(ESkinType type, bool needStatComparison) const {
  // Also null when the catalogue lacks the equipped skin; the stats are then shown without arrows.
  return needStatComparison ? GetInfoBy(skinData->EquippedId(type), type) : nullptr;
}

ESkinStatsCompareState SkinStatsWidget::CompareStats(float current, float old) {
  using enum ESkinStatsCompareState;
  // The smaller value is the divisor in both directions: 10 to 15 is 5 / 10 = 0.5 and gives
  // `ToUp`, 15 to 10 gives `ToLow`, and 10 to 14 is 0.4 and gives `Up`. A smaller value of zero
  // counts as by half, which avoids the division.
  const auto byHalf = [](float larger, float smaller) { return smaller == 0 || (larger - smaller) / smaller >= 0.5f; };
  // Must come first: two zeros would otherwise pass `byHalf` and end as `ToLow`.
  if (current <= 0 && old <= 0) return None;
  if (current > old) return byHalf(current, old) ? ToUp : Up;
  return byHalf(old, current) ? ToLow : Low;
}

}  // namespace flow
