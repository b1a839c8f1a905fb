/*
 * Keeps the numbers of the equipped drill and grapple up to date for the getters in the header.
 * Start-up copies both from the catalogue, and each change event then replaces the copy of its own
 * kind.
 */
#include "gameplay/skins/weapon_stats_provider.h"

#include "engine/inject/container.h"
#include "gameplay/skins/skin_data.h"

namespace gameplay {

void WeaponStatsProvider::Inject(engine::Container& container) {
  skinData = container.Resolve<SkinData>();
  skinsConfig = container.Resolve<SkinsConfig>();
}

void WeaponStatsProvider::Initialize() {
  skinData->OnDrillChanged.Add(this, &WeaponStatsProvider::OnDrillChanged);
  skinData->OnGrappleChanged.Add(this, &WeaponStatsProvider::OnGrappleChanged);
  // Loads the record here, before the equipped ids are read, so the stats do not depend on another
  // class having loaded it first.
  skinData->Load();
  const auto equipped = [this](ESkinType type) {
    return skinsConfig->GetConfigOrDefault(type, skinData->EquippedId(type));
  };
  if (const SkinConfig* skin = equipped(ESkinType::Grapple)) currentGrappleInfo = skin->Info;
  if (const SkinConfig* skin = equipped(ESkinType::Drill)) currentDrillInfo = skin->Info;
}

// An id without a config leaves the previous drill's numbers in force.
void WeaponStatsProvider::OnDrillChanged(const std::string& id) {
  if (const SkinConfig* skin = skinsConfig->GetConfig(ESkinType::Drill, id)) currentDrillInfo = skin->Info;
}

void WeaponStatsProvider::OnGrappleChanged(const std::string& id) {
  if (const SkinConfig* skin = skinsConfig->GetConfig(ESkinType::Grapple, id)) currentGrappleInfo = skin->Info;
}

}  // namespace gameplay
