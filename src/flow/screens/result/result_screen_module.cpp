/*
 * Binds the session filler and the refusal count that it reads.
 */
#include "flow/screens/result/result_screen_module.h"

#include "flow/screens/result/result_screen_data.h"
#include "flow/screens/result/session_fillers.h"

namespace flow {

void ResultScreenInstaller::InstallBindings(engine::Container& container) {
  ScriptableModuleInstaller::InstallBindings(container);
  // Eager, because the filler works from a signal that it subscribes to on injection.
  container.Bind<ResultScreenSessionFiller>().Eager();
  BindData<ResultScreenData>();
}

}  // namespace flow
