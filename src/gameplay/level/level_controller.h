#pragma once

#include "gameplay/level/base_level_controller.h"

namespace framework {
class UIManager;
}

namespace gameplay {

class GameDataModel;
class LevelView;
struct ActiveBossInfoSignal;

/// The level controller of the main mode. While its scene is loaded it is `GameDataModel::CurrentLevel`.
class LevelController final : public BaseLevelController {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;
  void Dispose() override;

  int RoomCount() const;
  /// The index of the room that the player is in.
  int CurrentRoom() const;

 private:
  void OnActiveBossInfoSignal(const ActiveBossInfoSignal& signal);

  engine::Ref<LevelView> levelView;
  engine::Ref<GameDataModel> gameDataModel;
  engine::Ref<framework::UIManager> uiManager;
};

}  // namespace gameplay
