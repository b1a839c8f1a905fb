#pragma once

#include <memory>

#include "framework/modules/ui/module_ui_panel.h"
#include "framework/modules/ui/module_view.h"
#include "framework/modules/ui/panel_asset_reference.h"

namespace framework {

class UIManager;

/// The optional UI part of a module: it loads, shows and hides the module's start panel, if one is set. The panel is
/// injected from the module's container.
class DependedUiBase : public BaseModule {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  virtual void OnUILoaded(bool /*result*/) {}
  /// Not called when there is no start panel.
  virtual void OnUIShowed() {}
  virtual std::shared_ptr<UIPanelData> CreatePanelData() { return std::make_shared<UIPanelData>(); }

  void InjectFields(engine::Container& container) override;
  void OnLoadAssets() override;
  void OnShow() override;
  void OnHide() override;
  const std::type_info& BaseClass() const override { return typeid(DependedUiBase); }

  // Each keeps this part in step with the module, for as long as it lives.
  void FollowLoading(const Module& module);
  void FollowShows(const Module& module);

  engine::Ref<UIManager> UiManager;

 private:
  PanelAssetReference m_startPanelRef;
};

/// A UI that depends on the part of class `T`, which is bound as `TBase`.
template <class T, class TBase>
class DependedUi : public DependedUiBase {
 protected:
  void InjectFields(engine::Container& container) override {
    DependedUiBase::InjectFields(container);
    DependObject = &dynamic_cast<T&>(*container.Resolve<TBase>());
  }

  engine::Ref<T> DependObject;
};

/// A UI that its module waits for: the module is loaded when the panel's template is, and shown when the panel is.
template <class TModule>
class ModuleUi : public DependedUi<TModule, Module> {
 public:
  TModule& GetModule() const { return *this->DependObject; }

 protected:
  void OnInit() override {
    this->FollowLoading(GetModule());
    this->FollowShows(GetModule());
    GetModule().Dependent = true;
  }
  std::shared_ptr<UIPanelData> CreatePanelData() override {
    return std::make_shared<ModuleUiPanelData<TModule>>(GetModule());
  }
  void OnUILoaded(bool result) override { static_cast<Module&>(GetModule()).OnAssetsLoaded(result); }
  void OnUIShowed() override { GetModule().OnShowed(); }
};

template <class TModule, class TShowArgs = typename TModule::ArgsType>
class ModuleUiWithArgs : public ModuleUi<TModule> {
 public:
  const std::shared_ptr<TShowArgs>& Args() const { return this->GetModule().Args(); }

 protected:
  std::shared_ptr<UIPanelData> CreatePanelData() override {
    return std::make_shared<ModuleWithArgsUiPanelData<TModule, TShowArgs>>(this->GetModule());
  }
};

/// The UI of a module's view. The module does not wait for it; the panel is loaded when it is first shown.
template <class TView, class TModule>
class ViewUi : public DependedUi<TView, ModuleViewBase> {
 public:
  TView& View() const { return *this->DependObject; }
  TModule& GetModule() const { return View().GetModule(); }

 protected:
  // Asks the container, because the view may be injected after this part.
  void OnInit() override { this->FollowShows(*this->Container->template Resolve<Module>()); }
};

template <class TView, class TModule, class TShowArgs = typename TModule::ArgsType>
class ViewUiWithArgs : public ViewUi<TView, TModule> {
 public:
  const std::shared_ptr<TShowArgs>& Args() const { return this->GetModule().Args(); }
};

}  // namespace framework
