/*
 * Turns skin ids into views on the player. At start-up both equipped ids are resolved and spawned;
 * after that, the change events of `SkinData` lead through the same two spawn methods. Each of
 * these hands a new view to `PlayerEntityVisual` only if one could be made, so a failed spawn
 * leaves the present view in place.
 */
#include "gameplay/skins/skins_spawn_controller.h"

#include "engine/assets/assets.h"
#include "engine/inject/container.h"
#include "gameplay/player/player_entity_visual.h"
#include "gameplay/skins/skin_data.h"
#include "gameplay/weapons/drill_skin_view.h"
#include "gameplay/weapons/hook_skin_view.h"

namespace gameplay {

namespace {

/// Null for no skin; also, with an error logged, for one whose template is missing or of the wrong kind.
template <class View>
View* Spawn(const SkinConfig* skin, const PlayerEntityVisual& player) {
  // A null skin skips the load and comes out as a null source, so one test covers both cases.
  const auto source = skin ? engine::Assets::Load<engine::Template>(skin->Info.templatePath) : nullptr;
  if (!source) return nullptr;
  // The view on the prototype is only the pattern; the copy made from it goes under the player's
  // node.
  if (const View* view = source->Prototype().Get<View>()) return engine::Instantiate(*view, player.GetNode());
  engine::LogError("The template of the skin {} has no {}", skin->Id, engine::ClassName(typeid(View)));
  return nullptr;
}

}  // namespace

void SkinsSpawnController::Inject(engine::Container& container) {
  playerVisual = container.Resolve<PlayerEntityVisual>();
  skinsConfig = container.Resolve<SkinsConfig>();
  skinData = container.Resolve<SkinData>();
}

// The stored ids go through `GetConfigOrDefault`, so an id that is not in the catalogue still puts
// a default skin in the player's hands. The record is read as it stands; this method does not load
// it.
void SkinsSpawnController::Initialize() {
  skinData->OnDrillChanged.Add(this, &SkinsSpawnController::OnDrillChanged);
  skinData->OnGrappleChanged.Add(this, &SkinsSpawnController::OnGrappleChanged);
  SpawnDrill(skinsConfig->GetConfigOrDefault(ESkinType::Drill, skinData->Data().EquippedDrillId));
  SpawnGrapple(skinsConfig->GetConfigOrDefault(ESkinType::Grapple, skinData->Data().EquippedGrappleId));
}

// Uses `GetConfig`, without the fallback to a default: when it finds nothing, the null runs
// through `SpawnDrill` and the player keeps the drill already held.
void SkinsSpawnController::OnDrillChanged(const std::string& skinId) {
  SpawnDrill(skinsConfig->GetConfig(ESkinType::Drill, skinId));
}

void SkinsSpawnController::OnGrappleChanged(const std::string& skinId) {
  SpawnGrapple(skinsConfig->GetConfig(ESkinType::Grapple, skinId));
}

void SkinsSpawnController::SpawnDrill(const SkinConfig* skin) {
  if (auto* view = Spawn<DrillSkinView>(skin, *playerVisual)) playerVisual->SetDrillSkin(*view);
}

void SkinsSpawnController::SpawnGrapple(const SkinConfig* skin) {
  if (auto* view = Spawn<HookSkinView>(skin, *playerVisual)) playerVisual->SetHookSkin(*view);
}

}  // namespace gameplay
