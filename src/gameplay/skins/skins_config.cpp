/*
 * Looks up skins by kind and id, and works out the range of each stat over the skins of a kind.
 * The lookups return pointers and spans into the config's own vectors, not copies, so they must
 * not be used after those lists change. The ranges are not kept up to date by themselves:
 * `FetchMinMaxStatsData` has to run again after a change to the skins.
 */
#include "gameplay/skins/skins_config.h"

#include "engine/assets/fields.h"

namespace gameplay {

namespace {

/// The smallest and the largest value of one stat among the skins of one kind.
std::pair<float, float> Bounds(const std::vector<SkinTypeConfigs>& groups, ESkinType type, float SkinInfo::* stat) {
  // The limits start the wrong way round, so that the first skin replaces both. Forces of 10, 25
  // and 15 give 10 and 25. The result is a real range only if the kind has at least one skin.
  float min = std::numeric_limits<float>::max();
  float max = std::numeric_limits<float>::lowest();
  for (const SkinTypeConfigs& group : groups) {
    // Goes on past a match, so several groups of one kind all count towards the range.
    if (group.SkinType != type) continue;
    for (const SkinConfig& skin : group.Data) {
      // The member pointer picks the stat, which lets one function serve drills and grapples
      // alike.
      min = std::min(min, skin.Info.*stat);
      max = std::max(max, skin.Info.*stat);
    }
  }
  return {min, max};
}

template <class Condition>
const SkinConfig* FindSkin(std::span<const SkinConfig> skins, Condition condition) {
  const auto found = std::ranges::find_if(skins, condition);
  // The address is that of the element in the config, so it stays valid after the span passed in
  // is gone.
  return found == skins.end() ? nullptr : &*found;
}

const SkinConfig* FindById(std::span<const SkinConfig> skins, std::string_view id) {
  return FindSkin(skins, [id](const SkinConfig& skin) { return skin.Id == id; });
}

}  // namespace

void SkinIconData::Describe(engine::Fields& fields) {
  fields("IconPath", IconPath);
  fields("BackIconPath", BackIconPath);
}

void SkinInfo::Describe(engine::Fields& fields) {
  fields("Name", Name);
  fields("IsDefault", IsDefault);
  fields("Price", Price);
  fields("CostData", CostData);
  fields("IconData", IconData);
  fields("DrillForce", DrillForce);
  fields("DrillOverheatTime", DrillOverheatTime);
  fields("DrillCoolTime", DrillCoolTime);
  fields("GrappleSpeedForward", GrappleSpeedForward);
  fields("GrappleSpeedBack", GrappleSpeedBack);
  fields("GrappleDistance", GrappleDistance);
  fields("templatePath", templatePath);
  fields("previewPath", previewPath);
}

void SkinConfig::Describe(engine::Fields& fields) {
  fields("Id", Id);
  fields("Info", Info);
}

void SkinTypeConfigs::Describe(engine::Fields& fields) {
  fields("SkinType", SkinType);
  fields("Data", Data);
}

void SkinsConfig::Describe(engine::Fields& fields) {
  fields("averageDistance", averageDistance);
  fields("health", health);
  fields("data", data);
  // The bounds are listed as fields too, but `FetchMinMaxStatsData` overwrites whatever values
  // they hold.
  fields("maxGrappleDistance", maxGrappleDistance);
  fields("maxGrappleSpeed", maxGrappleSpeed);
  fields("maxDrillCooltime", maxDrillCooltime);
  fields("maxDrillOverheatTime", maxDrillOverheatTime);
  fields("maxDrillForce", maxDrillForce);
  fields("minGrappleDistance", minGrappleDistance);
  fields("minGrappleSpeed", minGrappleSpeed);
  fields("minDrillCooltime", minDrillCooltime);
  fields("minDrillOverheatTime", minDrillOverheatTime);
  fields("minDrillForce", minDrillForce);
}

std::span<const SkinConfig> SkinsConfig::GetConfigsByType(ESkinType type) const {
  // Only the first group of the kind is found, so the skins of one kind belong in a single group.
  const auto group = std::ranges::find(data, type, &SkinTypeConfigs::SkinType);
  // The empty span is spelled out so that both branches have the same type; the vector converts to
  // it without copying the skins.
  return group == data.end() ? std::span<const SkinConfig>() : group->Data;
}

const SkinConfig* SkinsConfig::GetConfig(ESkinType type, std::string_view skinId) const {
  return FindById(GetConfigsByType(type), skinId);
}

const SkinConfig* SkinsConfig::GetConfig(std::string_view skinId, ESkinType& type) const {
  for (const SkinTypeConfigs& group : data) {
    // Set before the group is searched, so that it is already right when a skin is returned. If
    // the id is a grapple's and the drills come first, it passes through `Drill` and ends as
    // `Grapple`.
    type = group.SkinType;
    if (const SkinConfig* skin = FindById(group.Data, skinId)) return skin;
  }
  // Without this, a failed search would leave the kind of the last group behind.
  type = ESkinType::Unknown;
  return nullptr;
}

const SkinConfig* SkinsConfig::GetConfigOrDefault(ESkinType type, std::string_view skinId) const {
  if (const SkinConfig* skin = GetConfig(type, skinId)) return skin;
  // The first default skin in the list wins. The result is still null if the kind has no default,
  // so callers have to allow for that.
  return FindSkin(GetConfigsByType(type), [](const SkinConfig& skin) { return skin.Info.IsDefault; });
}

void SkinsConfig::FetchMinMaxStatsData() {
  // `Bounds` returns the smallest value first, so the minimum has to come first in each of these
  // ties.
  std::tie(minDrillForce, maxDrillForce) = Bounds(data, ESkinType::Drill, &SkinInfo::DrillForce);
  std::tie(minDrillOverheatTime, maxDrillOverheatTime) = Bounds(data, ESkinType::Drill, &SkinInfo::DrillOverheatTime);
  std::tie(minDrillCooltime, maxDrillCooltime) = Bounds(data, ESkinType::Drill, &SkinInfo::DrillCoolTime);
  std::tie(minGrappleDistance, maxGrappleDistance) = Bounds(data, ESkinType::Grapple, &SkinInfo::GrappleDistance);
  // The speed range is taken from the forward speed alone; `GrappleSpeedBack` has no part in it.
  std::tie(minGrappleSpeed, maxGrappleSpeed) = Bounds(data, ESkinType::Grapple, &SkinInfo::GrappleSpeedForward);
}

void SkinProgressConfigStruct::Describe(engine::Fields& fields) {
  fields("Id", Id);
  fields("CountForFull", CountForFull);
}

// The order of this list matters, because `SkinData` walks it from the current skin to find the
// next locked one.
void SkinsProgressConfig::Describe(engine::Fields& fields) { fields("data", data); }

}  // namespace gameplay
