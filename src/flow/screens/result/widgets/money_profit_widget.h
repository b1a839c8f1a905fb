#pragma once

#include <string>

#include "flow/screens/result/rewarded_offer.h"
#include "flow/screens/result/widgets/widget_records.h"
#include "flow/screens/toolkit/coins_payer.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace engine {
class Button;
class LayoutGroup;
class Text;
}  // namespace engine

namespace framework {
class ILevelResult;
}

namespace flow {

class ResultScreenData;

/// The stock reward widget: pays its record's coins once, or their multiple for a video, and then closes the result
/// panel. With no coins to pay it hides at once. The game itself uses `CustomMoneyProfitWidget`.
class MoneyProfitWidget final : public framework::UiAnimatedWidgetOf<MoneyProfitData> {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;

 private:
  void OnWake() override;
  void OnDisable() override;

  engine::Button& ContinueButton() const;
  engine::Button& ReplayButton() const;
  void LayOut();
  void OfferMultiplier();

  bool TakesChoice() const { return Data && !m_received && !offer.IsVideoPending(); }
  void OnYesClick();
  void OnMultiplierEarned();
  void OnNoThanksClick();
  void OnContinueClick();
  void OnReplayClick();
  void AddMoneyFromTag(double money, const engine::Button& source);

  std::string m_placementPopupName = "result_screen_multi_coins";
  /// Optional.
  engine::Ref<engine::LayoutGroup> m_moneyProfitLayoutGroup;
  engine::Ref<engine::Text> m_moneyProfitText;
  engine::Ref<engine::Button> m_NoThanksButton;
  engine::Ref<engine::Node> m_multiplierRectTransform;
  engine::Ref<engine::Button> m_multiplierYesButton;
  engine::Ref<engine::Text> m_multiplierYesTitleText;
  engine::Ref<engine::Text> m_multiplierProfitText;
  engine::Ref<engine::Node> m_noMultiplierRectTransform;
  /// Which pair of continue and replay buttons is used. Keep the other pair switched off.
  bool m_isShortNoMultiplier = false;
  engine::Ref<engine::Button> m_noMultiplierContinue;
  engine::Ref<engine::Button> m_noMultiplierContinueShort;
  bool m_isReplayButton = true;
  engine::Ref<engine::Button> m_noMultiplierReplay;
  engine::Ref<engine::Button> m_noMultiplierReplayShort;
  engine::Vec3 m_coinsPanelAnchorPosition{0, -270, 0};

  bool m_received = false;
  bool showsCounter = false;
  CoinsPayer payer;
  RewardedOffer offer;
  engine::Ref<flow::ResultScreenData> ResultScreenData;
  engine::Ref<framework::UIManager> uiManager;
  engine::Ref<framework::ILevelResult> LevelResult;
};

}  // namespace flow
