#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "flow/screens/result/result_screen_config.h"
#include "flow/screens/result/result_screen_module.h"
#include "framework/modules/registry/modules_controller.h"
#include "framework/modules/ui/depended_ui.h"

namespace framework {
class ILevelExit;
class ILevelResult;
struct StartHidePanelSignal;
}  // namespace framework

namespace flow {

struct LosePanelData;

/// Shows the configured screens one after the other, each when the one before it hides, and then asks for the menu.
/// Hiding the module abandons the rest.
class ResultScreenModuleUi : public framework::ModuleUiWithArgs<ResultScreenModule> {
 public:
  /// The hide of the screen before, when that was a module: it brings up the next screen before it finishes.
  using HideOperation = std::shared_ptr<framework::HideModuleOperation>;

  /// Returns the operation that shows the screen, if that is a module.
  std::shared_ptr<framework::ModuleOperation> ShowNextScreen(HideOperation operation = nullptr);

 protected:
  void InjectFields(engine::Container& container) override;
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  virtual void ShowLosePanel(const HideOperation& operation);
  virtual void ShowRestartPanel(const HideOperation& operation);
  virtual void ShowResultPanel(const HideOperation& operation);

 private:
  std::shared_ptr<framework::ModuleOperation> ShowModuleScreen(const HideOperation& operation);
  void ShowPanelScreen();
  void ShowResultScreen(const HideOperation& operation);
  void ShowOffer(const char* panelId, std::shared_ptr<LosePanelData> data, const HideOperation& operation);
  void ShowOwnPanel(const char* panelId, framework::PanelData data, const HideOperation& operation);
  void OnShowPanel();

  void OnStartModuleHide(const framework::HideModuleSignal& signal);
  void OnUiPanelHide(const std::string& panelId);
  void OnPanelStartHide(const framework::StartHidePanelSignal& signal);
  void OnLeftFromOutside();
  void HideOwnModule();

  std::deque<ResultScreenItem> m_screenQueue;
  std::optional<ResultScreenItem> m_currentResultScreenItem;
  /// Listens for the end of the current screen.
  engine::Subscription screenEnd;

  engine::Ref<framework::ILevelExit> LevelExit;
  engine::Ref<framework::ILevelResult> LevelResult;
  engine::Ref<flow::ResultScreenConfig> ResultScreenConfig;
  engine::Ref<framework::ModulesController> ModulesController;
  engine::Ref<framework::HideLoadingOperation::Factory> HideLoadingOperationFactory;
};

}  // namespace flow
