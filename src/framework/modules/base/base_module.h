#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/reactive.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "framework/core/util/subscribers_container.h"
#include "framework/modules/base/abstract_args.h"

namespace framework {

/// One part of a module: its logic root (`Module`), its view or its UI. The parts live in one context, a scene or an
/// instance of a template. Only the module operations load, show and hide them; others ask `ModulesController`.
class BaseModule : public engine::Component {
 public:
  using AbstractArgs = framework::AbstractArgs;
  using LoadCallback = engine::Callback<bool, BaseModule&>;
  using Binding = engine::Binder<BaseModule>;

  /// Runs `InjectFields` and then `Init`.
  void Inject(engine::Container& container) final;
  /// Binds the part under its family's class and, if it is derived further, under every class and interface it has,
  /// and under the family's class once more with its name as the id.
  void InstallBindings(engine::Container& container);

  /// The name of the part's class. For a logic root it is the module's name.
  std::string TypeName() const { return ClassName(); }

  /// The load ends when the part, or its UI, calls `OnAssetsLoaded`.
  void LoadAssets(ModuleArgs args = nullptr, LoadCallback callback = {});
  virtual void OnAssetsLoaded(bool result);
  void Show(engine::Callback<> callback = {});
  /// Tells whoever asked for the show that the module's screen is up.
  void OnShowed() { m_showCallback(); }
  void Hide();

  /// True from the first `LoadAssets` on.
  const engine::ReactiveProperty<bool>& LoadingAssets() const { return loadingAssets; }
  const engine::ReactiveProperty<bool>& IsShowed() const { return isShowed; }
  /// The arguments of the present load and show.
  const ModuleArgs& BaseArgs() const { return baseArgs; }
  SubscriptionStage CurrentSubscriptionStage() const { return stage; }

 protected:
  /// Takes the services the part needs, ahead of `OnInit`. An override calls its base first.
  virtual void InjectFields(engine::Container& container);

  virtual void OnInit() {}
  virtual void OnDeInit() {}
  virtual ModuleArgs CreateDefaultArgs() { return nullptr; }
  virtual void OnLoadAssets() {}
  virtual void OnShow() {}
  virtual void OnHide() {}

  /// The class under which every part of this family is bound.
  virtual const std::type_info& BaseClass() const = 0;
  // A part may refine its own bindings in these.
  virtual void OnBindingBase(Binding& binding) { OnAnyBindingBase(binding); }
  virtual void OnBindingBaseInterfaces(Binding& binding) { OnAnyBindingBase(binding); }
  virtual void OnBindingBaseWithId(Binding& binding) { OnAnyBindingBase(binding); }
  virtual void OnAnyBindingBase(Binding&) {}
  virtual void OnBindingInherited(Binding&) {}

  /// Subscribes a method or a lambda until the part leaves its present stage.
  template <class Source, class F>
  void Subscribe(const Source& source, F handler) {
    Subscribe(source, std::move(handler), stage);
  }
  template <class Source, class F>
  void Subscribe(const Source& source, F handler, SubscriptionKey key) {
    subscribers.Subscribe(source, this, std::move(handler), key);
  }
  void FreeSubscribers() { FreeSubscribers(stage); }
  void FreeSubscribers(const SubscriptionKey& key) { subscribers.FreeSubscribers(key); }

  void OnDestroy() override;

  engine::Ref<engine::SignalBus> m_signalBus;
  /// The container of the module's context.
  engine::Ref<engine::Container> Container;

 private:
  void Init();

  SubscriptionStage stage = SubscriptionStage::None;
  ModuleArgs baseArgs;
  engine::ReactiveProperty<bool> loadingAssets;
  engine::ReactiveProperty<bool> isShowed;
  SubscribersContainer subscribers;
  LoadCallback m_loadCallback;
  engine::Callback<> m_showCallback;
};

}  // namespace framework
