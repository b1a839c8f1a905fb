#pragma once

#include "engine/core/global.h"
#include "engine/core/ref.h"
#include "engine/inject/lifecycle.h"

namespace framework {
class UIManager;
}

namespace gameplay {

class IBaseLevelController;

/// Shows the HUD and starts a level whose scene was opened by itself, without the game's flow.
class DebugController final : public engine::Object, public engine::IInitializable {
 public:
  /// True until the flow has shown its first level.
  static bool& IsDebug() { return engine::Global<Flags>().isDebug; }
  /// Set by each level's installer.
  static bool& IsEvent() { return engine::Global<Flags>().isEvent; }

  void Inject(engine::Container& container) override;
  void Initialize() override;

 private:
  struct Flags {
    bool isDebug = true;
    bool isEvent = false;
  };

  engine::Ref<framework::UIManager> uiManager;
  engine::Ref<IBaseLevelController> levelController;
};

}  // namespace gameplay
