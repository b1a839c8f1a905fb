#pragma once

#include <vector>

#include "flow/screens/toolkit/coins_payer.h"
#include "framework/ui/panels/ui_panel.h"
#include "gameplay/util/tutorial.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace framework {
class StateManagerProxy;
}

namespace gameplay {
class LevelData;
}

namespace flow {

class BossInfoWidget;

struct GamePanelData : framework::UIPanelData {};

/// The HUD of a main-mode level: the restart button, the boss's pips, the congratulation between two rooms and the
/// tutorial's hints. It brings the coins counter and the room tracker along.
class GamePanel final : public framework::UIPanel, public gameplay::ITutorialHud {
 public:
  /// The coins for reaching a room for the first time.
  static constexpr int kFirstPassCoins = 100;

  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

  void ShowGameTutorail() override;
  void HideGameTutorail() override;
  void ChangeTutorailText(int pointIndex) override;
  void CongratulationsNextRoom(bool firstPass) override;

 private:
  void OnWake() override;

  void ReturnToMenu();
  void BeginTutorial();
  void OnOkClick();
  void ResetCongratulationsNextRoom(bool onclick);
  void CloseCongratulation();
  void StopCongratulationTweens();
  void PoseClosed();
  /// The hints give way to the congratulation, which asks the player for something else.
  void SetHintsShown(bool shown);
  void EndCongratulationPause();
  void AddMoneyFromTag(double money, engine::Node* coinsTag);
  int LevelIndex() const;

  engine::Ref<engine::RectTransform> progressTrackerPos;
  engine::Ref<BossInfoWidget> bossInfoWidget;
  engine::Ref<engine::Button> restartButton;
  engine::Ref<engine::Image> congratulationsBg;
  engine::Ref<engine::RectTransform> congratulationsItem;
  engine::Ref<engine::RectTransform> fristSucess;
  engine::Ref<engine::Button> btnOk;
  std::vector<engine::Ref<engine::Node>> tutorailGame;
  /// Holds every hint.
  engine::Ref<engine::Node> hintsRoot;

  /// The game is paused for this panel's congratulation, or for the ad that follows it.
  bool holdsPause = false;

  CoinsPayer payer;
  engine::Ref<framework::StateManagerProxy> stateManagerProxy;
  engine::Ref<framework::User> User;
  engine::Ref<gameplay::LevelData> levelData;
};

}  // namespace flow
