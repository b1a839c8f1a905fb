#pragma once

#include <memory>
#include <optional>

#include "framework/modules/base/base_module.h"

namespace engine {
class Camera;
class Context;
}  // namespace engine

namespace framework {

/// The logic root of a module; every module has exactly one, and is named after its class.
class Module : public BaseModule {
 public:
  void Describe(engine::Fields& fields) override;
  void OnAssetsLoaded(bool result) override;

  // Both are optional, and switched on only while the module is shown.
  engine::Ref<engine::Camera> Camera() const { return _camera; }
  engine::Ref<engine::Node> Environment() const { return _environment; }

  /// Set by the module's UI: the load and the show are over only when the UI says so.
  bool Dependent = false;
  /// The context that installed the module.
  engine::Ref<engine::Context> Context;

 protected:
  void InjectFields(engine::Container& container) override;
  void OnInit() override { SetState(IsShowed().Value()); }
  void OnLoadAssets() override;
  void OnShow() override;
  void OnHide() override { SetState(false); }
  const std::type_info& BaseClass() const override { return typeid(Module); }

  void SetState(bool state);

 private:
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Node> _environment;
  /// The UI loads once, so a module that stays loaded answers later loads with this.
  std::optional<bool> loadResult;
};

/// A logic root that is shown with arguments of class `T`.
template <std::derived_from<AbstractArgs> T>
class ModuleWithArgs : public Module {
 public:
  using ArgsType = T;

  /// Null while the module is not shown.
  const std::shared_ptr<T>& Args() const { return args; }

 protected:
  /// What the module is shown with when the caller gave nothing.
  virtual std::shared_ptr<T> CreateDefaultModuleArgs() { return nullptr; }

  ModuleArgs CreateDefaultArgs() override { return CreateDefaultModuleArgs(); }
  void OnShow() override {
    Module::OnShow();
    args = CastArgs<T>(BaseArgs());
  }
  void OnHide() override {
    args = nullptr;
    Module::OnHide();
  }

 private:
  std::shared_ptr<T> args;
};

}  // namespace framework
