#pragma once

#include <string>

#include "gameplay/skins/skin_data.h"

namespace framework {
class IAnalytics;
}

namespace flow {

struct SkinRewardProgressData {
  gameplay::ESkinType Type = gameplay::ESkinType::Unknown;
  /// From 0 to a little over 1.
  float Percent = 0;
  int LevelsCountForFull = 0;
};

/// The rules by which won levels earn skins: one is current, fills up, and is then claimed or declined.
class RewardSkinModel final : public engine::Object {
 public:
  using ESkinType = gameplay::ESkinType;

  /// Where the last step leaves the progress: beyond rounding, and apart from the exact 1 of a claimed skin.
  static constexpr float kFull = 1.05f;

  void Inject(engine::Container& container) override;

  /// Makes a skin current, if there is one left to earn.
  void UpdateData();
  bool AllSkinsUnlocked() const { return allSkinsUnlocked; }

  SkinRewardProgressData GetCurrentSkinProgressData() const;
  /// Null for a skin that the catalogue lacks.
  const gameplay::SkinConfig* GetCurrentSkinConfig() const {
    return skinsConfig->GetConfig(CurrentType(), CurrentId());
  }
  const gameplay::SkinConfig* GetDrillBy(std::string_view id) const {
    return skinsConfig->GetConfig(ESkinType::Drill, id);
  }
  const gameplay::SkinConfig* GetGrappleBy(std::string_view id) const {
    return skinsConfig->GetConfig(ESkinType::Grapple, id);
  }

  /// A bar that this fills opens the offer of its skin, in the same save. While the offer is open, leaving the game
  /// throws the skin away, and so does the next start after a kill.
  void AddProgressPercent(float percent);
  void TryUnlockAndEquipCurrentProgressSkin() { Claim(CurrentType(), CurrentId()); }
  /// Grants the skin that was offered and, if it is still the current one, goes on to the next.
  void Claim(ESkinType type, std::string id);
  /// Throws the current skin's progress away, unless it has been claimed or is equipped, and goes on to the next.
  void ResetCurrentProgressIdAndGetNext();
  /// The open offer is no longer lost by leaving: the full bar waits for a later result screen.
  void PostponeOffer();

  bool TryUnlockAndEquipDrill(const std::string& id) { return skinData->TryUnlockAndEquipDrill(id); }
  bool TryUnlockAndEquipGrapple(const std::string& id) { return skinData->TryUnlockAndEquipGrapple(id); }
  void SendGetItemEvent(ESkinType type, const std::string& id, float price);

 private:
  ESkinType CurrentType() const { return skinData->Data().CurrentProgressionSkinCategory; }
  const std::string& CurrentId() const { return skinData->Data().CurrentProgressionSkinId; }
  float CurrentProgress() const { return skinData->Progress(CurrentType(), CurrentId()); }

  engine::Ref<gameplay::SkinData> skinData;
  engine::Ref<gameplay::SkinsConfig> skinsConfig;
  engine::Ref<gameplay::SkinsProgressConfig> skinsProgressConfig;
  bool allSkinsUnlocked = false;
  engine::Ref<framework::IAnalytics> analytics;
};

}  // namespace flow
