#pragma once

#include "engine/tween/tween.h"
#include "flow/screens/result/widgets/multiplier_wheel_data.h"
#include "flow/screens/toolkit/coins_payer.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace framework {
class ModulesController;
class StateManagerProxy;
}  // namespace framework

namespace gameplay {
class CustomGameConfig;
}

namespace flow {

class ButtonWidget;

/// Pays the reward for a won level, once for each show: as it is, or for a video times the multiplier on which the
/// wheel's arrow stands. When the coins have landed it closes the result screen or, in the event, completes the state.
class CustomMoneyProfitWidget final : public framework::UiAnimatedWidget {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;
  void HideWidget(bool immediate) override;

 private:
  void OnWake() override;

  int Reward() const;
  void StartWheel();
  void TurnWheel(float progress);
  void ShowMultiplier(int multiplier);

  bool TakesChoice() const;
  void OnClaimClick();
  void OnAdsClick();
  void OpenMoreGame();
  void AddMoneyFromTag(double money, engine::Node* coinsTag);
  void OnCoinsAnimEnded();

  bool isEvent = false;
  engine::Ref<ButtonWidget> claimButton;
  engine::Ref<ButtonWidget> adsButton;
  engine::Ref<engine::Button> moreGameButton;
  engine::Ref<engine::Text> claimText;
  engine::Vec3 coinsPanelAnchorPosition{0, -270, 0};
  MultiplierWheelData multiplierWheelData;
  engine::Ref<engine::Node> multiplerArrow;
  engine::Ref<engine::Text> adRewardStroke;
  /// Seconds for one sweep, and half of the rest at the far end.
  float wheelRotationDuration = 2;
  float wheelRotationStopInterval = 1;

  int currentMultiplier = MultiplierWheelData::kDefaultMultiplier;
  bool received = false;
  engine::Tween wheelSequence;

  CoinsPayer payer;
  engine::Ref<framework::User> User;
  engine::Ref<framework::StateManagerProxy> StateManagerProxy;
  engine::Ref<gameplay::CustomGameConfig> CustomGameConfig;
  engine::Ref<framework::ModulesController> ModulesController;
};

}  // namespace flow
