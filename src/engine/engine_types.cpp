#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/assets/internal/node_loader.h"
#include "engine/assets/registry.h"
#include "engine/inject/context.h"
#include "engine/particles/particle_types.h"
#include "engine/physics/physics_types.h"
#include "engine/platform/platform_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"

namespace engine {
namespace {

void RegisterCoreTypes(Registry& registry) {
  const auto loadTemplate = [](const ContentFile& file) { return std::make_shared<Template>(LoadNodes(file)); };
  registry.AddAssetKind<Template>({.folder = "templates", .load = loadTemplate});
  registry.AddAssetKind<Config>({.folder = "configs"});
  registry.Add<ProjectContext, SceneContext, NodeContext>();
}

}  // namespace

void RegisterEngineTypes(Registry& registry) {
  RegisterAnimationTypes(registry);
  RegisterCoreTypes(registry);
  RegisterParticleTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterPlatformTypes(registry);
  RegisterRenderTypes(registry);
  RegisterUiTypes(registry);
}

}  // namespace engine
