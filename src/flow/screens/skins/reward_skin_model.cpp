#include "flow/screens/skins/reward_skin_model.h"

#include <algorithm>

#include "engine/inject/container.h"
#include "flow/screens/skins/skin_analytics.h"

namespace flow {
namespace {
constexpr int kLevelsForUnlistedSkin = 4;
}

void RewardSkinModel::Inject(engine::Container& container) {
  skinData = container.Resolve<gameplay::SkinData>();
  skinsConfig = container.Resolve<gameplay::SkinsConfig>();
  skinsProgressConfig = container.Resolve<gameplay::SkinsProgressConfig>();
  analytics = container.Resolve<framework::IAnalytics>();
}

void RewardSkinModel::UpdateData() {
  allSkinsUnlocked = skinData->AllProgressionSkinUnlocked();
  // A claimed skin is still the current one if the game was killed between the claim's saves.
  if (!allSkinsUnlocked && (CurrentId().empty() || CurrentProgress() == 1)) skinData->SetNextProgressionSkinId();
}

SkinRewardProgressData RewardSkinModel::GetCurrentSkinProgressData() const {
  const auto& skins = skinsProgressConfig->data;
  const auto listed = std::ranges::find(skins, CurrentId(), &gameplay::SkinProgressConfigStruct::Id);
  return {CurrentType(), CurrentProgress(), listed != skins.end() ? listed->CountForFull : kLevelsForUnlistedSkin};
}

void RewardSkinModel::AddProgressPercent(float percent) {
  if (CurrentType() != ESkinType::Unknown)
    skinData->SetProgress(CurrentType(), CurrentId(), CurrentProgress() + percent);
}

void RewardSkinModel::Claim(ESkinType type, std::string id) {
  if (skinData->TryUnlockAndEquip(type, id)) {
    skinData->SetNotify(type, true);
    SendGetItemEvent(type, id, 0);
  }
  if (id == CurrentId()) skinData->SetNextProgressionSkinId();
}

void RewardSkinModel::ResetCurrentProgressIdAndGetNext() {
  const bool owned = CurrentProgress() == 1 || CurrentId() == skinData->EquippedId(CurrentType());
  if (!owned) skinData->SetProgress(CurrentType(), CurrentId(), 0);
  skinData->SetNextProgressionSkinId();
}

void RewardSkinModel::SendGetItemEvent(ESkinType type, const std::string& id, float price) {
  ReportSkinGained(*analytics, type, id, price, {"reward", "level"});
}

}  // namespace flow
