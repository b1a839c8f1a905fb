#pragma once

#include <vector>
#include "gameplay/level/base_level_view.h"

namespace framework {
class UIManager;
}

namespace gameplay {

class LevelData;
class RoomView;
class Route;

/// The rooms of a main-mode level, and the player's progress through them.
class LevelView final : public BaseLevelView {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void Init() override;
  void StartLevel() override;
  void StopLevel() override;
  void Revive() override { StartLevel(); }
  void ResetProgress() override;

  int RoomCount() const { return static_cast<int>(rooms.size()); }
  int CurrentRoomIndex() const;
  Route& GetRoute(int roomIndex) const;
  Route& GetRoute() const { return GetRoute(CurrentRoomIndex()); }

  /// Switches the next room's enemies on.
  void PrepareNextRoom();
  /// Goes on to the next room and pauses for the HUD's congratulation. False if this room was the last.
  bool NextRoom();

 private:
  /// Says whether the new room is reached for the first time.
  bool RecordNextRoom();

  std::vector<engine::Ref<RoomView>> rooms;

  engine::Ref<LevelData> levelData;
  engine::Ref<framework::UIManager> uiManager;
};

}  // namespace gameplay
