/*
 * Drives a start panel through the UI manager and can mirror another module's loading and showing.
 * The panel's key ties loading, showing and hiding together, and results come back through
 * OnUILoaded and OnUIShowed.
 */
#include "framework/modules/ui/depended_ui.h"

#include "framework/ui/ui_manager.h"

namespace framework {

void DependedUiBase::Describe(engine::Fields& fields) {
  BaseModule::Describe(fields);
  fields("m_startPanelRef", m_startPanelRef);
}

void DependedUiBase::InjectFields(engine::Container& container) {
  BaseModule::InjectFields(container);
  UiManager = container.Resolve<UIManager>();
}

void DependedUiBase::OnLoadAssets() {
  // With no panel there is nothing to wait for, so success is reported at once; a module waiting
  // on OnUILoaded would otherwise get no answer.
  if (!m_startPanelRef.IsValid()) return OnUILoaded(true);
  UiManager->LoadPanel(m_startPanelRef.Key(), {this, &DependedUiBase::OnUILoaded});
}

void DependedUiBase::OnShow() {
  if (!m_startPanelRef.IsValid()) return;
  UiManager->ShowPanel(m_startPanelRef.Key(), CreatePanelData(), Container, {this, &DependedUiBase::OnUIShowed});
}

void DependedUiBase::OnHide() {
  if (m_startPanelRef.IsValid()) UiManager->HidePanel(m_startPanelRef.Key());
}

void DependedUiBase::FollowLoading(const Module& module) {
  Subscribe(module.LoadingAssets(), [this](bool isLoading) {
    // Only the start of loading is followed, and not while this part is already loading.
    if (isLoading && !LoadingAssets().Value()) LoadAssets();
  });
}

void DependedUiBase::FollowShows(const Module& module) {
  Subscribe(module.IsShowed(), [this](bool isShowed) {
    // Acts only on a difference, so a repeated value does not show or hide twice.
    if (isShowed != IsShowed().Value()) isShowed ? Show() : Hide();
  });
}

}  // namespace framework
