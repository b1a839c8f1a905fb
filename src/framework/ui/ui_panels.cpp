/*
 * Pairs each panel id constant with its own name as text, so that an id met at run time can be
 * turned back into something readable.
 */
#include "framework/ui/ui_panels.h"

namespace framework::UIPanels {

std::span<const NamedPanelId> Table() {
  static constexpr NamedPanelId kTable[] = {
      {"BaseTutorialPanel", BaseTutorialPanel},
      {"BonusProgressGiftPanel", BonusProgressGiftPanel},
      {"ConfirmPopupPanel", ConfirmPopupPanel},
      {"DialoguePopupPanel", DialoguePopupPanel},
      {"NotificationPopupPanel", NotificationPopupPanel},
      {"FortuneWheelPanel", FortuneWheelPanel},
      {"LosePanel", LosePanel},
      {"MenuPanel", MenuPanel},
      {"GiftsPanel", GiftsPanel},
      {"LevelMapPanel", LevelMapPanel},
      {"LootboxPanel", LootboxPanel},
      {"CoinsPanel", CoinsPanel},
      {"ResultPanel", ResultPanel},
      {"ShopPanel", ShopPanel},
      {"RestartPanel", RestartPanel},
      {"LoadingPanel", LoadingPanel},
      {"SettingsPanel", SettingsPanel},
  };
  // The span only points at the rows, so the array has to be static to outlive the call.
  return kTable;
}

}  // namespace framework::UIPanels
