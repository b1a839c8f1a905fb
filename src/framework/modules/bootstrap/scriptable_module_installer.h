#pragma once

#include "engine/assets/asset.h"
#include "engine/inject/container.h"
#include "framework/storage/data_model.h"

namespace framework {

/// Binds, at start-up and into the project container, what a module needs whether it is loaded or not.
class ScriptableModuleInstaller : public engine::Config {
 public:
  /// An override calls its base first.
  virtual void InstallBindings(engine::Container& container) { Container = &container; }

 protected:
  /// The model is loaded at start-up.
  template <class T>
  void BindData() {
    DataModelBase::BindData<T>(*Container);
  }

  /// Makes a `T` with the container, in development builds only.
  template <class T>
  void InitDebug() {
    if constexpr (CLAWBIT_DEV) Container->Bind<T>().Eager();
  }

  engine::Ref<engine::Container> Container;
};

}  // namespace framework
