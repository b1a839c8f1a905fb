#pragma once

#include "gameplay/gameplay_types.h"
#include "support/engine_test.h"

namespace testing_support {

/// An engine that knows the types of combat, with no game running.
class GameplayTest : public EngineTest {
 protected:
  void RegisterTypes(engine::Registry& registry) override { gameplay::RegisterGameplayTypes(registry); }
};

}  // namespace testing_support
