#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "framework/assets/assets_provider.h"
#include "framework/modules/rewards/reward_config.h"

namespace framework {

struct RewardResourcesData {
  void Describe(engine::Fields& fields);
  std::string ToString() const;

  std::shared_ptr<RewardConfig> m_rewardConfig;  ///< May be null.
  std::shared_ptr<engine::Sprite> m_rewardIconSprite;
  std::shared_ptr<engine::Sprite> m_rewardSmallIconSprite;  ///< May be null.
};

struct RewardsResourcesGroup {
  void Describe(engine::Fields& fields) { fields("m_rewardResourcesDatas", m_rewardResourcesDatas); }

  std::vector<RewardResourcesData> m_rewardResourcesDatas;
};

/// Finds the icons and models of rewards by id. The first match holds; a blank id, or one that matches nothing, gives
/// nothing and is no error.
class RewardLookup : public engine::Config {
 public:
  /// Null for a blank id. A load that fails, or that has no provider to go through, fails the task with the reason.
  using TemplateLoading = engine::TaskOf<std::shared_ptr<engine::Template>>;

  void Initialize(AssetsProvider& provider) { m_assetsProvider = &provider; }

  /// Every entry that has a config, in the order in which lookups visit them.
  virtual std::vector<const RewardResourcesData*> Entries() const = 0;

  std::shared_ptr<engine::Sprite> GetItemIconSprite(std::string_view id) const;
  /// The ordinary icon if the entry has no small one.
  std::shared_ptr<engine::Sprite> GetItemSmallIconSprite(std::string_view id) const;

  // The addresses of a reward's two models in the asset catalogue. All coin rewards share one model for the UI.
  std::optional<std::string> GetItemModelTemplatePath(std::string_view id) const;
  std::optional<std::string> GetItemModelForUITemplatePath(std::string_view id) const;
  TemplateLoading GetItemModelTemplate(std::string_view id) { return Load(GetItemModelTemplatePath(id)); }
  TemplateLoading GetItemModelForUITemplate(std::string_view id) { return Load(GetItemModelForUITemplatePath(id)); }

 protected:
  /// What this class's addresses end in.
  virtual std::string_view Extension() const = 0;
  /// The one given to `Initialize`. Throws without it.
  virtual AssetsProvider& Provider();

  std::shared_ptr<RewardConfig> FindByName(std::string_view name) const;

  engine::Ref<AssetsProvider> m_assetsProvider;

 private:
  const RewardResourcesData* FindById(std::string_view id) const;
  TemplateLoading Load(std::optional<std::string> address);
};

/// One catalogue of rewards. Until it is initialized it loads through the project's asset provider.
class RewardsResources final : public RewardLookup {
 public:
  void Describe(engine::Fields& fields) override { fields("m_rewardsResourcesGroups", m_rewardsResourcesGroups); }
  std::vector<const RewardResourcesData*> Entries() const override;

  const std::vector<RewardsResourcesGroup>& RewardsResourcesGroups() const { return m_rewardsResourcesGroups; }
  /// By the config's name, not its id.
  std::shared_ptr<RewardConfig> GetRewardConfig(std::string_view name) const { return FindByName(name); }

 private:
  std::string_view Extension() const override { return ".json"; }
  AssetsProvider& Provider() override;

  std::vector<RewardsResourcesGroup> m_rewardsResourcesGroups;
};

}  // namespace framework
