/*
 * Pairs each panel id with its name in text form, for code that has to go from one to the other.
 * The ids come from the constants in the header, so a changed id needs no edit here, but a new
 * panel needs a row of its own and a renamed one a new string.
 */
#include "gameplay/util/ui_panels.h"

namespace gameplay::UIPanels {

std::span<const framework::NamedPanelId> Table() {
  // Static, because the returned span only points at the array and does not own it; a plain local
  // array would be gone by the time the caller reads it.
  static constexpr framework::NamedPanelId kTable[] = {
      {"ResultPanel", ResultPanel},
      {"NotificationPopupPanel", NotificationPopupPanel},
      {"MenuPanel", MenuPanel},
      {"DialoguePopupPanel", DialoguePopupPanel},
      {"CoinsPanel", CoinsPanel},
      {"LosePanel", LosePanel},
      {"ConfirmPopupPanel", ConfirmPopupPanel},
      {"LoadingPanel", LoadingPanel},
      {"RestartPanel", RestartPanel},
      {"GamePanel", GamePanel},
      {"DefeatPanel_A", DefeatPanel_A},
      {"SettingsPanel", SettingsPanel},
      {"ProgressTrackerPanel", ProgressTrackerPanel},
      {"ShopPanel", ShopPanel},
      {"DefeatPanel_B", DefeatPanel_B},
      {"DefeatPanel", DefeatPanel},
      {"RewardSkinPanel", RewardSkinPanel},
      {"CustomMenuPanel", CustomMenuPanel},
      {"AbilityShopPanel", AbilityShopPanel},
      {"EventPreviewPanel", EventPreviewPanel},
      {"EventMapPanel", EventMapPanel},
      {"FoldingPanel", FoldingPanel},
      {"EventProgressTrackerPanel", EventProgressTrackerPanel},
      {"EventGamePanel", EventGamePanel},
      {"EventDefeatPanel", EventDefeatPanel},
      {"EventWinPanel", EventWinPanel},
      {"EventRewardSkinPanel", EventRewardSkinPanel},
      {"EventEndPanel", EventEndPanel},
  };
  return kTable;
}

}  // namespace gameplay::UIPanels
