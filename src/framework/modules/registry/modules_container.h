#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/modules/base/module.h"

namespace framework {

class DependedUiBase;
class ModuleViewBase;

/// The parts of one loaded module. The view and the UI may be empty.
struct ModuleContainer {
  engine::Ref<framework::Module> Module;
  engine::Ref<ModuleViewBase> View;
  engine::Ref<DependedUiBase> Ui;
};

/// The registry of loaded modules, in the order they were registered. The `Get` forms throw `std::out_of_range` for a
/// module that is not registered; the `TryGet` forms give nothing.
class ModulesContainer final : public engine::Object {
 public:
  int ModuleContainersCount() const { return static_cast<int>(entries.size()); }

  /// Throws if a module of that name is already registered.
  void AddModuleFromContainer(engine::Container& context, const ModuleContainer& parts);
  void RemoveContainer(const engine::Container& context);

  std::optional<ModuleContainer> TryGetContainer(std::string_view name) const;
  engine::Ref<Module> TryGetModule(std::string_view name) const;
  ModuleContainer GetContainer(std::string_view name) const;
  ModuleContainer GetContainer(const Module& module) const { return GetContainer(module.TypeName()); }
  Module& GetModule(std::string_view name) const;
  Module& GetModule(const engine::Container& context) const;

  /// The first that is shown, if any.
  engine::Ref<Module> GetActiveModule() const;

  /// The logic roots that are of a class, or have an interface.
  template <class T>
  std::vector<engine::Ref<T>> GetModulesRealisation() const {
    std::vector<engine::Ref<T>> found;
    for (const Entry& entry : entries) {
      if (engine::Ref<T> match = entry.parts.Module.template As<T>()) found.push_back(match);
    }
    return found;
  }

 private:
  struct Entry {
    std::string name;
    engine::Life context;
    ModuleContainer parts;
  };

  std::vector<Entry> entries;
};

}  // namespace framework
