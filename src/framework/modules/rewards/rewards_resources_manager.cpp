/*
 * Joins several reward catalogues into one list for the inherited lookups, so an id or name
 * present in two of them resolves to the earlier one. Paths and catalogues sit in two parallel
 * lists. Reading content checks that their lengths agree, and adding or removing changes both
 * together.
 */
#include "framework/modules/rewards/rewards_resources_manager.h"

#include <algorithm>

namespace framework {

void RewardsResourcesManager::Describe(engine::Fields& fields) {
  fields("m_rewardsResourcesPathes", m_rewardsResourcesPathes);
  fields("m_rewardsResourcesConfigs", m_rewardsResourcesConfigs);
}

void RewardsResourcesManager::OnContentRead() {
  if (m_rewardsResourcesPathes.size() != m_rewardsResourcesConfigs.size()) {
    throw engine::ContentError("there must be one path for each catalogue");
  }
}

std::vector<const RewardResourcesData*> RewardsResourcesManager::Entries() const {
  std::vector<const RewardResourcesData*> entries;
  for (const auto& catalogue : m_rewardsResourcesConfigs) {
    // A null catalogue adds no entries but still holds its position, which keeps the lists
    // aligned.
    if (catalogue) std::ranges::copy(catalogue->Entries(), std::back_inserter(entries));
  }
  return entries;
}

void RewardsResourcesManager::AddRewardsResources(const std::string& path,
                                                  std::shared_ptr<RewardsResources> catalogue) {
  // For a listed path the catalogue passed in is ignored, even if it differs from the stored one.
  if (std::ranges::count(m_rewardsResourcesPathes, path) > 0) return;
  m_rewardsResourcesPathes.push_back(path);
  m_rewardsResourcesConfigs.push_back(std::move(catalogue));
}

bool RewardsResourcesManager::RemoveRewardsResources(const std::string& path) {
  const auto found = std::ranges::find(m_rewardsResourcesPathes, path);
  if (found == m_rewardsResourcesPathes.end()) return false;
  // This erase comes first because the position is computed from `found`, which erasing the path
  // would invalidate. With paths a, b, c, removing b gives position 1 and drops the second
  // catalogue.
  m_rewardsResourcesConfigs.erase(m_rewardsResourcesConfigs.begin() + (found - m_rewardsResourcesPathes.begin()));
  m_rewardsResourcesPathes.erase(found);
  return true;
}

}  // namespace framework
