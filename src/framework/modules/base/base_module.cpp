/*
 * Drives a part through its stages: injection makes it Inactive, `Show` and `Hide` switch it to
 * Show and back, and destruction ends in None. The stage is set before `OnInit` and `OnShow` run,
 * because subscriptions made there without a key are filed under it and freed with it.
 */
#include "framework/modules/base/base_module.h"

namespace framework {

void BaseModule::Inject(engine::Container& container) {
  InjectFields(container);
  Init();
}

void BaseModule::InjectFields(engine::Container& container) { m_signalBus = container.Resolve<engine::SignalBus>(); }

void BaseModule::Init() {
  stage = SubscriptionStage::Inactive;
  OnInit();
}

void BaseModule::InstallBindings(engine::Container& container) {
  Container = &container;
  Binding binding = container.BindInstance(this).As(BaseClass());
  OnBindingBase(binding);
  if (typeid(*this) == BaseClass()) return OnBindingBaseInterfaces(binding);
  OnBindingBaseWithId(container.BindInstance(this).As(BaseClass()).WithId(TypeName()));
  OnBindingInherited(binding.WithInterfaces());
}

void BaseModule::LoadAssets(ModuleArgs args, LoadCallback callback) {
  m_loadCallback = std::move(callback);
  baseArgs = args ? std::move(args) : CreateDefaultArgs();
  loadingAssets.Set(true);
  OnLoadAssets();
}

// The field is emptied before the callback runs, so the callback may start another load and store
// a new one.
void BaseModule::OnAssetsLoaded(bool result) { std::exchange(m_loadCallback, {})(result, *this); }

void BaseModule::Show(engine::Callback<> callback) {
  m_showCallback = std::move(callback);
  stage = SubscriptionStage::Show;
  OnShow();
  isShowed.Set(true);
}

void BaseModule::Hide() {
  // `isShowed` changes first, while subscribers of the show stage can still hear it.
  isShowed.Set(false);
  FreeSubscribers(SubscriptionStage::Show);
  OnHide();
  baseArgs = nullptr;
  stage = SubscriptionStage::Inactive;
}

void BaseModule::OnDestroy() {
  OnDeInit();
  FreeSubscribers(SubscriptionStage::Inactive);
  stage = SubscriptionStage::None;
}

}  // namespace framework
