#include "gameplay/weapons/base_weapon.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/signals/game_signals.h"

namespace gameplay {
namespace {

/// The player has no body, and the shadows of two floating hands would give that away. Nor may the world cut into
/// what the player holds, however close a wall or a body comes. The claw takes itself out of this while it flies.
void DrawAsGear(engine::Node& node) {
  for (auto* renderer : node.GetAllInChildren<engine::Renderer>(engine::Inactive::Include)) {
    renderer->castShadows = false;
    renderer->foreground = true;
  }
}

}  // namespace

void ElementParticles::Describe(engine::Fields& fields) {
  fields("freezParticles", freezParticles);
  fields("fireParticles", fireParticles);
  fields("electroParticles", electroParticles);
}

void ElementParticles::Play(EAbilityType type) const {
  if (type == EAbilityType::Freezing && freezParticles) freezParticles->Play();
  if (type == EAbilityType::Fire && fireParticles) fireParticles->Play();
  if (type == EAbilityType::Lightning && electroParticles) electroParticles->Play();
}

void BaseWeapon::Describe(engine::Fields& fields) {
  fields("upgradeVFX", upgradeVFX);
  fields("skinParent", skinParent);
  fields("shoulder", shoulder);
}

void BaseWeapon::Inject(engine::Container& container) {
  signalBus = container.Resolve<engine::SignalBus>();
  gameDataModel = container.Resolve<GameDataModel>();
}

void BaseWeapon::OnWake() {
  signalBus->Subscribe(this, &BaseWeapon::OnAbilityActivatedSignal);
  DrawAsGear(*GetNode());
}

void BaseWeapon::ShowUpgradeVFX() {
  if (upgradeVFX) upgradeVFX->Play();
}

void BaseWeapon::ReplaceSkin(BaseSkinView* oldSkin, BaseSkinView& newSkin) const {
  if (oldSkin) oldSkin->GetNode()->Destroy();
  newSkin.GetNode()->SetParent(skinParent, engine::Keep::LocalPose);
  newSkin.AttachArm(shoulder);
  DrawAsGear(*newSkin.GetNode());
}

void BaseWeapon::OnAbilityActivatedSignal(const AbilityActivatedSignal& signal) {
  if (gameDataModel->IsEvent) ShowElement(signal.AbilityType);
}

}  // namespace gameplay
