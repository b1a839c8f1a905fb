#pragma once

#include "engine/assets/fields.h"
#include "framework/storage/data_model.h"

namespace gameplay {

struct LevelDataModel {
  void Describe(engine::Fields& fields) {
    fields("LastRoomIndex", LastRoomIndex);
    fields("passRoomIndex", passRoomIndex);
  }

  int LastRoomIndex = 0;
  int passRoomIndex = 0;
};

/// How far the player has come in the present level. Whoever changes it saves it, but nothing loads it: every process
/// starts in the first room.
class LevelData final : public framework::DataModel<LevelDataModel> {
 public:
  /// The preference that counts every change of room there has ever been.
  static constexpr char kRoomsPassedKey[] = "PassRoomIndex";

  LevelData() : DataModel("AssetsContent.Scripts.LevelSystem.LevelData") {}

  int CurrentRoomIndex() const { return Data().LastRoomIndex; }
  void SetCurrentRoomIndex(int index) { Data().LastRoomIndex = index; }
  /// The furthest room reached in this level.
  int PassRoomIndex() const { return Data().passRoomIndex; }
  void SetPassRoomIndex(int index) { Data().passRoomIndex = index; }
};

}  // namespace gameplay
