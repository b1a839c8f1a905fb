#pragma once

#include "flow/screens/result/rewarded_offer.h"
#include "framework/ui/panels/ui_panel.h"

namespace engine {
class Button;
}

namespace framework {
class ILevelResult;
}

namespace flow {

class ResultScreenConfig;
class TimerWidget;

struct LosePanelData : framework::UIPanelData {
  /// The player has refused, or let the time run out.
  engine::Callback<> EventReturnToMenu;
};

struct RestartPanelData : LosePanelData {};

/// The result screen's offer to go on after a defeat, for a video, against a countdown. It answers once.
class LosePanel : public framework::UiPanel<LosePanelData> {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void Initialize(const framework::PanelData& data) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

  virtual bool RestartNeedRv() const { return true; }
  virtual void OnRestartLevel();
  virtual void RestartLevel();
  void OnReturnToMenu();

 private:
  void OnWake() override;
  bool TakesChoice() const { return !answered && !offer.IsVideoPending(); }
  void OnTimerFinished() { Start(RefuseAfterVideo()); }
  engine::Task RefuseAfterVideo();

  bool m_isReviveButtonSmall = false;
  engine::Ref<engine::Button> m_reviveSmallButton;
  engine::Ref<engine::Button> m_reviveDefaultButton;
  engine::Ref<engine::Button> m_noThanksButton;
  engine::Ref<TimerWidget> m_timerWidget;

  bool answered = false;
  RewardedOffer offer;
  engine::Ref<flow::ResultScreenConfig> ResultScreenConfig;
  engine::Ref<framework::ILevelResult> LevelResult;
};

/// The same offer for free, while the level still allows restarts.
class RestartPanel final : public LosePanel {
 public:
  bool RestartNeedRv() const override { return false; }
};

}  // namespace flow
