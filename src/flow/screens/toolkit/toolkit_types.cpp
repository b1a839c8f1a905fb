/*
 * Registers the toolkit's components with the engine's registry, in one call for the whole folder.
 */
#include "flow/screens/toolkit/toolkit_types.h"

#include "engine/assets/registry.h"
#include "flow/screens/toolkit/button_sounds.h"
#include "flow/screens/toolkit/button_widget.h"
#include "flow/screens/toolkit/custom_coins_panel.h"
#include "flow/screens/toolkit/error_widget.h"
#include "flow/screens/toolkit/folding_screen.h"
#include "flow/screens/toolkit/offset_image_material_loop.h"

namespace flow {

void RegisterToolkitTypes(engine::Registry& registry) {
  registry.Add<ButtonWidget, ButtonWithTextWidget, ButtonSounds, ErrorWidget>();
  registry.Add<CustomCoinsPanel, OffsetImageMaterialLoop>();
  // The two behaviours go in beside the screen that needs them: it looks them up on its animator
  // by type.
  registry.Add<FoldingScreen, RevealStateBehaviour, HideStateBehaviour>();
}

}  // namespace flow
