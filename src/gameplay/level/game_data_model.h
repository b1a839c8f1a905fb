#pragma once

#include "framework/storage/data_model.h"

namespace gameplay {

class LevelController;

/// A running event level, as the layers below the event see it.
class IEventLevel {
 public:
  virtual ~IEventLevel() = default;

  virtual int StepCount() const = 0;
  virtual int CurrentStep() const = 0;
};

using GameData = framework::EmptyRecord;

/// The way from the game's states and screens to the level that is loaded. A level controller enters itself here and
/// takes itself out again; none of it is stored.
class GameDataModel final : public framework::DataModel<GameData>, public framework::IAutoBindDataModel {
 public:
  GameDataModel() : DataModel("Modules.Core.Modules.Scripts.Model.GameData.GameDataModel") {}

  engine::Ref<LevelController> CurrentLevel;
  engine::Ref<IEventLevel> EventCurrentLevel;
  /// Whether the level loaded last was an event level.
  bool IsEvent = false;
};

}  // namespace gameplay
