#pragma once

#include "engine/core/global.h"
#include "engine/platform/debug_overlay.h"
#include "framework/modules/registry/modules_controller.h"

namespace framework {

/// The base of a module's page in the debug overlay, where it lists itself when it is injected.
class ModuleDebugShow : public engine::Object {
 public:
  static constexpr const char* DebugCategory = "Modules";

  void Inject(engine::Container& container) override {
    modulesController = container.Resolve<ModulesController>();
    engine::Global<engine::DebugOverlay>().AddOptionContainer(this);
  }

 protected:
  engine::Ref<ModulesController> modulesController;
};

}  // namespace framework
