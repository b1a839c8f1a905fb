/*
 * Moves the player from room to room, with the position held in LevelData and not in the view.
 * Init settles which room to start in and which enemies are awake, PrepareNextRoom wakes those of
 * the room ahead, and NextRoom moves the index, saves it and then tells the HUD, the signal bus
 * and analytics.
 */
#include "gameplay/level/level_view.h"

#include <limits>

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/platform/preferences.h"
#include "framework/core/analytics/analytics.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/level/level_data.h"
#include "gameplay/level/room_view.h"
#include "gameplay/level/route.h"
#include "gameplay/signals/game_signals.h"
#include "gameplay/util/global_date.h"
#include "gameplay/util/tutorial.h"

namespace gameplay {

void LevelView::Describe(engine::Fields& fields) { fields("rooms", rooms); }

void LevelView::Inject(engine::Container& container) {
  BaseLevelView::Inject(container);
  levelData = container.Resolve<LevelData>();
  uiManager = container.Resolve<framework::UIManager>();
}

int LevelView::CurrentRoomIndex() const { return levelData->CurrentRoomIndex(); }

Route& LevelView::GetRoute(int roomIndex) const { return *rooms.at(roomIndex)->roomRote; }

void LevelView::Init() {
  if (CurrentRoomIndex() >= RoomCount()) {
    // Set before the call below, whose save then covers both numbers.
    levelData->SetPassRoomIndex(0);
    ResetProgress();
  }
  // The room that the player starts in has no room before it to wake its enemies.
  for (int i = 0; i < RoomCount(); ++i) {
    if (rooms[i]->turnOffNpcs) GetRoute(i).SetActiveNpc(i == CurrentRoomIndex());
  }
}

void LevelView::StartLevel() {
  // Every room's route is activated, not just the current one, and Revive comes through here too.
  for (const auto& room : rooms) room->roomRote->Activate();
}

void LevelView::StopLevel() {
  for (const auto& room : rooms) room->roomRote->Deactivate();
}

void LevelView::ResetProgress() {
  levelData->SetCurrentRoomIndex(0);
  levelData->Save();
}

void LevelView::PrepareNextRoom() {
  const int next = CurrentRoomIndex() + 1;
  if (next < RoomCount() && rooms[next]->turnOffNpcs) GetRoute(next).SetActiveNpc(true);
}

bool LevelView::NextRoom() {
  // In the last of 4 rooms, 3 + 1 >= 4 holds: the index stays at 3 and only the mark of the
  // furthest room is cleared.
  if (CurrentRoomIndex() + 1 >= RoomCount()) {
    levelData->SetPassRoomIndex(0);
    levelData->Save();
    return false;
  }
  // The index has to move first, because the signal and the analytics event below report the new
  // room.
  const bool firstPass = RecordNextRoom();
  // Only the HUD ends this pause.
  if (ITutorialHud* hud = Tutorial::Hud(uiManager)) {
    GlobalDate::Get().gamePause = true;
    hud->CongratulationsNextRoom(firstPass);
  }
  signalBus->TryFire(RoomChangedSignal{CurrentRoomIndex()});
  analytics->CustomEvent("game_complete_step", {{"step_number", CurrentRoomIndex()}});
  return true;
}

bool LevelView::RecordNextRoom() {
  levelData->SetCurrentRoomIndex(CurrentRoomIndex() + 1);
  // Compared after the index has moved. Going from room 1 to 2 with the mark at 1 gives 1 < 2, a
  // first pass, and the mark becomes 2. After ResetProgress, which keeps the mark, going from room
  // 0 to 1 gives 2 < 1, so it is no first pass.
  const bool firstPass = levelData->PassRoomIndex() < CurrentRoomIndex();
  if (firstPass) levelData->SetPassRoomIndex(levelData->PassRoomIndex() + 1);
  auto& preferences = engine::Global<engine::Preferences>();
  // A count that has reached the most it can hold stays there rather than wrapping round.
  const int passed = preferences.GetInt(LevelData::kRoomsPassedKey);
  preferences.SetInt(LevelData::kRoomsPassedKey, passed < std::numeric_limits<int>::max() ? passed + 1 : passed);
  levelData->Save();
  return firstPass;
}

}  // namespace gameplay
