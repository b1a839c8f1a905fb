/*
 * Brings the stored skin record into a usable state at start-up: load, settle an offer left open,
 * fill the gaps, save. The gaps are filled only where a collection is empty, so existing progress
 * stays as it is.
 */
#include "gameplay/skins/skins_default_data_controller.h"

#include "engine/inject/container.h"
#include "gameplay/skins/skin_data.h"

namespace gameplay {

void SkinsDefaultDataController::Inject(engine::Container& container) {
  skinData = container.Resolve<SkinData>();
  skinsConfig = container.Resolve<SkinsConfig>();
}

void SkinsDefaultDataController::Initialize() {
  skinData->Load();
  skinData->ForfeitOfferLeftOpen();
  if (skinData->Data().NeedNotify.empty()) skinData->SetNotify(ESkinType::Unknown, false);
  if (skinData->Data().DrillsProgress.empty()) Fill(ESkinType::Drill);
  if (skinData->Data().GrapplesProgress.empty()) Fill(ESkinType::Grapple);
  skinData->Save();
}

// A quest skin only gets a progress entry of 0, even if it is marked as default. Once a default
// skin is equipped, `EquippedId` is no longer empty and later defaults are passed over, which also
// protects the player's choice when a kind is filled again.
void SkinsDefaultDataController::Fill(ESkinType type) {
  for (const SkinConfig& skin : skinsConfig->GetConfigsByType(type)) {
    if (skin.Info.CostData.CostType == CostType::Quest) {
      skinData->SetProgress(type, skin.Id, 0);
    } else if (skin.Info.IsDefault && skinData->EquippedId(type).empty()) {
      skinData->TryUnlockAndEquip(type, skin.Id);
    }
  }
}

}  // namespace gameplay
