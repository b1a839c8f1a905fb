/*
 * Fills one registry with the types of the game, layer by layer: each lower layer adds its own
 * through a function, and the sandbox, gallery and debug types are added directly.
 */
#include "app/app_types.h"

#include "app/debug/custom_debug_game.h"
#include "app/debug/slowmo_toggler.h"
#include "app/debug/test_ability.h"
#include "app/gallery/gallery_curator.h"
#include "app/sandbox/sandbox_panel.h"
#include "app/sandbox/sandbox_runner.h"
#include "art/art_types.h"
#include "engine/assets/registry.h"
#include "event/event_types.h"
#include "flow/flow_types.h"
#include "framework/framework_types.h"
#include "gameplay/gameplay_types.h"
#include "painter/painter_types.h"

namespace app {

void RegisterAppTypes(engine::Registry& registry) {
  framework::RegisterFrameworkTypes(registry);
  painter::RegisterPainterTypes(registry);
  art::RegisterArtTypes(registry);
  gameplay::RegisterGameplayTypes(registry);
  flow::RegisterFlowTypes(registry);
  event::RegisterEventTypes(registry);
  // These have no registering function of their own, so a new type of this layer is listed here.
  registry.Add<SandboxPanel, SandboxRunner, GalleryCurator>();
  registry.Add<CustomDebugGame, TestAbility, SlowmoToggler>();
}

}  // namespace app
