/*
 * Ties a view to the module it displays. The module is resolved from the container during
 * injection and kept as its base type; the templates cast it back to the concrete class and read
 * the show arguments through it.
 */
#pragma once

#include "framework/modules/base/module.h"

namespace framework {

/// The optional view part of a module.
class ModuleViewBase : public BaseModule {
 public:
  // Valid only after InjectFields has run, which sets the reference.
  Module& LogicRoot() const { return *logicRoot; }

 protected:
  void InjectFields(engine::Container& container) override {
    BaseModule::InjectFields(container);
    logicRoot = container.Resolve<Module>();
  }
  const std::type_info& BaseClass() const override { return typeid(ModuleViewBase); }

 private:
  engine::Ref<Module> logicRoot;
};

/// The view of a module of class `TModule`.
template <std::derived_from<Module> TModule>
class ModuleView : public ModuleViewBase {
 public:
  // The cast is made on each call and throws std::bad_cast if the container's module is not a
  // TModule.
  TModule& GetModule() const { return dynamic_cast<TModule&>(LogicRoot()); }
};

template <class TModule, class TShowArgs = typename TModule::ArgsType>
class ModuleViewWithArgs : public ModuleView<TModule> {
 public:
  const std::shared_ptr<TShowArgs>& Args() const { return this->GetModule().Args(); }
};

}  // namespace framework
