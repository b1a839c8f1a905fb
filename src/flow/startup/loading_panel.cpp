#include "flow/startup/loading_panel.h"

#include "framework/modules/loading/loading_controller.h"

namespace flow {

void LoadingPanel::Describe(engine::Fields& fields) { fields("_loadingController", _loadingController); }

void LoadingPanel::OnStart() { Start(_loadingController->LoadRoutine()); }

}  // namespace flow
