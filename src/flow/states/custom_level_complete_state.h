#pragma once

#include "framework/game_core/states/level_complete_state.h"

namespace framework {
class IAds;
class UIManager;
}  // namespace framework
namespace gameplay {
class CustomGameConfig;
class GameDataModel;
class LevelData;
}  // namespace gameplay

namespace flow {

/// A won level: saves the win at once, then shows an interstitial, if there is one, and the result screen.
class CustomLevelCompleteState final : public framework::LevelCompleteState {
 public:
  void Inject(engine::Container& container) override;

 private:
  void OnEnter() override;
  void OnTrackEvent() override;
  void OnInterstitialOver();

  engine::Ref<framework::UIManager> UiManager;
  engine::Ref<framework::IAds> Ads;
  engine::Ref<gameplay::LevelData> LevelData;
  engine::Ref<gameplay::CustomGameConfig> CustomGameConfig;
  engine::Ref<gameplay::GameDataModel> gameDataModel;
};

}  // namespace flow
