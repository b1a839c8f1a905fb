#pragma once

#include "framework/game_core/session_args.h"
#include "framework/modules/base/module.h"
#include "framework/modules/bootstrap/scriptable_module_installer.h"

namespace flow {

/// The screens that follow the end of a level; `ResultScreenModuleUi` walks through them.
class ResultScreenModule final : public framework::ModuleWithArgs<framework::SessionArgs> {
 public:
  static constexpr char kName[] = "ResultScreenModule";
};

/// Binds what the result screen needs for the whole process.
class ResultScreenInstaller final : public framework::ScriptableModuleInstaller {
 public:
  void InstallBindings(engine::Container& container) override;
};

}  // namespace flow
