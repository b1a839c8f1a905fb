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

void RewardSkinModel::AddProgressPercent(float percent) { skinData->SetCurrentProgress(CurrentProgress() + percent); }

void RewardSkinModel::Claim(ESkinType type, std::string id) {
  if (skinData->TryUnlockAndEquip(type, id)) {
    skinData->SetNotify(type, true);
    SendGetItemEvent(type, id, 0);
  }
  // This closes the offer too, only once the skin is granted: a kill before then forfeits it, as leaving would; one
  // in between leaves the skin worn, and the start that follows goes on to the next one.
  if (id == CurrentId()) skinData->SetNextProgressionSkinId();
}

void RewardSkinModel::ResetCurrentProgressIdAndGetNext() { skinData->ForfeitProgressionSkin(); }

void RewardSkinModel::PostponeOffer() { skinData->SetOpenOffer(""); }

void RewardSkinModel::SendGetItemEvent(ESkinType type, const std::string& id, float price) {
  ReportSkinGained(*analytics, type, id, price, {"reward", "level"});
}

}  // namespace flow
