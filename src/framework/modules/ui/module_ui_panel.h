#pragma once

#include <memory>

#include "framework/modules/base/module.h"
#include "framework/ui/panels/ui_panel.h"

// The start panel of a module, and the data through which it reaches that module. A module that unloads on hide is gone
// while its panel is still animating out: `GetModule` then throws, and `Args` is null.
namespace framework {

struct ModuleUiPanelDataBase : UIPanelData {
  explicit ModuleUiPanelDataBase(Module& module) : ModuleBase(&module) {}

  engine::Ref<Module> ModuleBase;
};

template <std::derived_from<Module> TModule>
struct ModuleUiPanelData : ModuleUiPanelDataBase {
  explicit ModuleUiPanelData(TModule& module) : ModuleUiPanelDataBase(module), Module(&module) {}

  engine::Ref<TModule> Module;
};

template <class TModule, class TModuleArgs = typename TModule::ArgsType>
struct ModuleWithArgsUiPanelData : ModuleUiPanelData<TModule> {
  using ModuleUiPanelData<TModule>::ModuleUiPanelData;

  /// The module's arguments as they are now: null once it is hidden.
  std::shared_ptr<TModuleArgs> Args() const { return this->Module ? this->Module->Args() : nullptr; }
};

template <class TModule, class TUiPanelData = ModuleUiPanelData<TModule>>
class ModuleUiPanel : public UiPanel<TUiPanelData> {
 public:
  TModule& GetModule() const { return *this->Data->Module; }
};

template <class TModule, class TModuleArgs = typename TModule::ArgsType,
          class TUiPanelData = ModuleWithArgsUiPanelData<TModule, TModuleArgs>>
class UiPanelWithArgs : public ModuleUiPanel<TModule, TUiPanelData> {
 public:
  std::shared_ptr<TModuleArgs> Args() const { return this->Data ? this->Data->Args() : nullptr; }
};

}  // namespace framework
