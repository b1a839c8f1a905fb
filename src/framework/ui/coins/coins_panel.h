#pragma once

#include <optional>

#include "framework/ui/coins/coins_awaiter.h"
#include "framework/ui/coins/fly_item_logic.h"
#include "framework/ui/panels/ui_panel.h"

namespace engine {
class LayoutGroup;
class ParticleSystem;
class Text;
}  // namespace engine

namespace framework {

class User;

struct CoinsPanelData : UIPanelData {
  /// Where the counter sits. Only a newly shown panel goes there.
  engine::Vec2 AnchorPosition;
};

/// Shows the player's coins. A gain that was announced by a `CoinsAwaiter` flies in as icons and is counted as they
/// land: the counter shows the wallet less what is in the air, so it always ends on the wallet's value.
class CoinsPanel : public UiPanel<CoinsPanelData> {
 public:
  using CoinsPanelData = framework::CoinsPanelData;

  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void Initialize(const PanelData& data) override;
  void UpdatePanel(const PanelData& data) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

  double ShowedCoins() const { return m_lastCoinsCount; }
  /// Where the coins land.
  engine::Node* TargetTag() const { return m_targetTag; }

  /// For trying the effect: flies 20 coins that the player already has.
  void TestValue();

 protected:
  void OnCoinsAwait(const CoinsAwaiter& awaiter) { Await(awaiter, std::nullopt); }
  /// Makes this the one pending awaiter. A `start`, in the world, takes the place of its tag.
  void Await(const CoinsAwaiter& awaiter, std::optional<engine::Vec3> start);

  void RebuildContent();
  /// The text has been written anew.
  virtual void OnTextChanged() {}

 private:
  struct PendingAwaiter {
    CoinsAwaiter awaiter;
    std::optional<engine::Vec3> start;
  };

  PanelData OrCurrentPosition(const PanelData& data) const;
  void OnCoinsChanged(double value);
  void StartFlight(const PendingAwaiter& pending, double gain);
  void OnCoinLanded(double share);
  void OnFlightEnded();
  void ShowLandedCoins();
  void SetShowedCoins(double coins);

  std::string m_defaultFormat = "0.00";
  engine::Ref<engine::Node> m_targetTag;
  engine::Ref<engine::Text> m_coinsValue;
  TransformPool m_coinPool;
  engine::Ref<engine::RectTransform> m_contentRectTransform;
  engine::Ref<engine::LayoutGroup> m_contentLayoutGroup;
  std::shared_ptr<FlyItemLogic> m_flyItemLogic;
  engine::Ref<engine::ParticleSystem> m_increaseFxParticleSystem;

  std::optional<PendingAwaiter> m_lastAwaiter;
  double m_lastCoinsCount = 0;
  double m_walletCoins = 0;
  double m_coinsInFlight = 0;
  int m_flights = 0;
  engine::Ref<framework::User> User;
};

}  // namespace framework
