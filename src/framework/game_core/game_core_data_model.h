#pragma once

#include "framework/game_core/session_args.h"
#include "framework/storage/data_model.h"

namespace framework {

/// The game core's model. It stores nothing, and holds the one session record that every level reuses.
class GameCoreDataModel final : public DataModel<EmptyRecord> {
 public:
  GameCoreDataModel() : DataModel("Ondrel.GameCore.Main.DataModel") {}

  const std::shared_ptr<SessionArgs> LastSessionData = std::make_shared<SessionArgs>();
};

}  // namespace framework
