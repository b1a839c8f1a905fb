#pragma once

#include "framework/modules/base/module.h"
#include "framework/modules/operations/show_module_operation.h"

namespace framework {

class ShowPanelCommand;
struct UIPanelData;

/// Hides a module if it is shown, and unloads it if its config says so. It does so early if the loading overlay comes
/// up first, to leave under its cover. What follows the module can be chained on, so that the screen is never empty.
class HideModuleOperation final : public ModuleOperation {
 public:
  using Factory = engine::Factory<HideModuleOperation, engine::Ref<Module>>;

  explicit HideModuleOperation(engine::Ref<Module> module) : m_hideModule(module) {}
  void Inject(engine::Container& container) override;

  /// Shows that module first. Returns false, and changes nothing, if it may not be shown.
  bool AndShowModule(const std::string& showModuleName, const ModuleArgs& args = nullptr);
  /// Asks for that panel at once, and hides the module when the panel is there.
  void AndShowPanel(const std::string& panelGuid, std::shared_ptr<UIPanelData> data = nullptr,
                    engine::Container* injectContainer = nullptr, engine::Callback<> showAction = {},
                    bool showInstance = false);

 private:
  /// The groups of its subscriptions.
  static constexpr int kOverlay = 0, kPanel = 1;

  void Start() override;
  void DropChain();
  void HideUnderCover();
  void HideWhenLoaded(ShowPanelCommand& show);
  void HideStep(const ActionCommand::Done& done);
  void HideModule();

  engine::Ref<Module> m_hideModule;
  engine::Ref<ShowModuleOperation::Factory> m_showModuleOperationFactory;
  std::shared_ptr<ShowModuleOperation> chainedShow;
  SubscribersContainer subscribers;
  bool waitsForPanelLoad = false;
};

}  // namespace framework
