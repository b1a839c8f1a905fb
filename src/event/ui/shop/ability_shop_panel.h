#pragma once

#include <vector>

#include "flow/screens/toolkit/async_panel.h"
#include "flow/screens/toolkit/coins_payer.h"
#include "framework/ui/panels/ui_panel_data.h"

namespace engine {
class Text;
class SignalBus;
}  // namespace engine

namespace flow {
class ButtonWidget;
class ErrorWidget;
}  // namespace flow

namespace framework {
class IAnalytics;
class User;
}  // namespace framework

namespace gameplay {
class CustomGameConfig;
}

namespace event {

class AbilityShopItem;
class AbilityShopModel;

/// The shop between two waves: a card for each ability on offer, the last of them for a video, and coins for another
/// video. It takes no other choice while a video is pending.
///
/// Closed by the player, or sold out, it is followed by `CloseAbilityShopSignal`. Hidden by anybody else it is not.
class AbilityShopPanel final : public flow::AsyncPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void Initialize(const framework::PanelData& data) override;
  void ShowPanel(bool showInstance) override;

 private:
  void OnDestroy() override;
  void DealCards();
  bool TakesChoice() const;
  void OnBuyClicked(AbilityShopItem& item);
  void BuyWithCoins(AbilityShopItem& item);
  void Sell(AbilityShopItem& item);
  void OnAdsButtonClicked();
  void PayGift();
  void OnCloseClicked();

  engine::Ref<flow::ButtonWidget> closeBtn;
  engine::Ref<flow::ButtonWidget> rewardBtn;
  /// The gift's words, a term that is given the coins it pays.
  engine::Ref<engine::Text> rewardText;
  std::vector<engine::Ref<AbilityShopItem>> items;
  engine::Ref<flow::ErrorWidget> errorWidget;

  bool interactable = true;
  /// Cards bought at this visit.
  int openCards = 0;

  flow::CoinsPayer payer;
  engine::Ref<AbilityShopModel> model;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<framework::User> user;
  engine::Ref<framework::IAnalytics> analytics;
  engine::Ref<gameplay::CustomGameConfig> customGameConfig;
};

}  // namespace event
