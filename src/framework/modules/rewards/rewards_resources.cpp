/*
 * Resolves a reward's id to its icons and to the asset addresses of its models. Icon searches run
 * over the list that Entries builds, which a subclass supplies, so the same lookups serve one
 * catalogue or several. A model load goes from id to address, then through Provider to the asset
 * provider. The address is made from the id's text alone and needs no matching entry.
 */
#include "framework/modules/rewards/rewards_resources.h"

#include <stdexcept>

#include "engine/inject/context.h"
#include "framework/core/util/string_utils.h"

namespace framework {

void RewardResourcesData::Describe(engine::Fields& fields) {
  fields("m_rewardConfig", m_rewardConfig);
  fields("m_rewardIconSprite", m_rewardIconSprite);
  fields("m_rewardSmallIconSprite", m_rewardSmallIconSprite);
}

std::string RewardResourcesData::ToString() const {
  const auto key = [](const std::shared_ptr<engine::Sprite>& sprite) { return sprite ? sprite->assetKey : ""; };
  return fmt::format("[RewardResourcesData rewardConfig={0} rewardIconSprite={1} rewardSmallIconSprite={2}]",
                     m_rewardConfig ? m_rewardConfig->ToString() : "", key(m_rewardIconSprite),
                     key(m_rewardSmallIconSprite));
}

std::shared_ptr<RewardConfig> RewardLookup::FindByName(std::string_view name) const {
  for (const RewardResourcesData* entry : Entries()) {
    // Entries must leave out entries without a config: the config is dereferenced here and in
    // FindById with no check.
    if (entry->m_rewardConfig->Name() == name) return entry->m_rewardConfig;
  }
  return nullptr;
}

const RewardResourcesData* RewardLookup::FindById(std::string_view id) const {
  // Ends the search early, so a config whose own Id is blank cannot match a blank request.
  if (StringUtils::IsBlank(id)) return nullptr;
  for (const RewardResourcesData* entry : Entries()) {
    if (entry->m_rewardConfig->Id == id) return entry;
  }
  return nullptr;
}

std::shared_ptr<engine::Sprite> RewardLookup::GetItemIconSprite(std::string_view id) const {
  const RewardResourcesData* entry = FindById(id);
  return entry ? entry->m_rewardIconSprite : nullptr;
}

std::shared_ptr<engine::Sprite> RewardLookup::GetItemSmallIconSprite(std::string_view id) const {
  const RewardResourcesData* entry = FindById(id);
  // An unknown id also takes the fallback, whose second search gives null.
  return entry && entry->m_rewardSmallIconSprite ? entry->m_rewardSmallIconSprite : GetItemIconSprite(id);
}

std::optional<std::string> RewardLookup::GetItemModelTemplatePath(std::string_view id) const {
  if (StringUtils::IsBlank(id)) return std::nullopt;
  return fmt::format("Models/{}{}", id, Extension());
}

std::optional<std::string> RewardLookup::GetItemModelForUITemplatePath(std::string_view id) const {
  if (StringUtils::IsBlank(id)) return std::nullopt;
  // With the extension ".json", "coin_10" gives "Gifts/ui_Coins.json" and "hat" gives
  // "Gifts/ui_hat.json". The prefix test is case-sensitive.
  return fmt::format("Gifts/ui_{}{}", id.starts_with("coin") ? "Coins" : id, Extension());
}

// Takes the address by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's string. Provider is called inside the body, so what it throws ends up in
// the task.
RewardLookup::TemplateLoading RewardLookup::Load(std::optional<std::string> address) {
  if (!address) co_return nullptr;
  co_return co_await Provider().RequireByName<engine::Template>(std::move(*address));
}

AssetsProvider& RewardLookup::Provider() {
  if (!m_assetsProvider)
    throw std::logic_error("Rewards load their models only through the asset provider given to Initialize");
  return *m_assetsProvider;
}

// The pointers lead into the groups' own vectors, so they hold only until those vectors change or
// the catalogue is destroyed.
std::vector<const RewardResourcesData*> RewardsResources::Entries() const {
  std::vector<const RewardResourcesData*> entries;
  for (const RewardsResourcesGroup& group : m_rewardsResourcesGroups) {
    for (const RewardResourcesData& entry : group.m_rewardResourcesDatas) {
      if (entry.m_rewardConfig) entries.push_back(&entry);
    }
  }
  return entries;
}

AssetsProvider& RewardsResources::Provider() {
  // Initialize stores the provider, so the project container is asked only while none is set.
  if (!m_assetsProvider) Initialize(*engine::ProjectContext::Instance().GetContainer().Resolve<AssetsProvider>());
  return *m_assetsProvider;
}

}  // namespace framework
