#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/modules/rewards/rewards_resources.h"

namespace framework {

/// Looks rewards up across several catalogues, in their order. Loading a model fails until it is initialized.
class RewardsResourcesManager final : public RewardLookup {
 public:
  void Describe(engine::Fields& fields) override;
  void OnContentRead() override;
  std::vector<const RewardResourcesData*> Entries() const override;

  // Two lists in step: each catalogue was added under the path at its position.
  const std::vector<std::string>& RewardsResourcesPathes() const { return m_rewardsResourcesPathes; }
  const std::vector<std::shared_ptr<RewardsResources>>& RewardsResourcesConfigs() const {
    return m_rewardsResourcesConfigs;
  }
  /// A path that is already listed is left as it is.
  void AddRewardsResources(const std::string& path, std::shared_ptr<RewardsResources> catalogue);
  /// Says whether the path was listed.
  bool RemoveRewardsResources(const std::string& path);

  /// The first config of that name, if it is a `T`.
  template <class T = RewardConfig>
  std::shared_ptr<T> GetGiftConfig(std::string_view id) const {
    return std::dynamic_pointer_cast<T>(FindByName(id));
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetGiftConfigs() const {
    std::vector<std::shared_ptr<T>> found;
    for (const RewardResourcesData* entry : Entries()) {
      if (auto config = std::dynamic_pointer_cast<T>(entry->m_rewardConfig)) found.push_back(std::move(config));
    }
    return found;
  }

 private:
  std::string_view Extension() const override { return ""; }

  std::vector<std::string> m_rewardsResourcesPathes;
  std::vector<std::shared_ptr<RewardsResources>> m_rewardsResourcesConfigs;
};

}  // namespace framework
