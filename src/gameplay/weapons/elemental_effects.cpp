/*
 * Holds one freeze, one lightning and one fire ability, and spreads their effects from a touched
 * enemy to those around it. Adopt fills these slots from a skin's list or from the ability
 * controller, and the Try methods read them on each touch. The list given to UseAbility only picks
 * which slots act and in what order, while the strengths come from the adopted abilities. So one
 * of the two filling methods has to run before a touch can have an effect.
 */
#include "gameplay/weapons/elemental_effects.h"

#include "engine/inject/container.h"
#include "engine/tween/tweens.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/abilities/elemental_abilities.h"
#include "gameplay/effects/effect_view.h"
#include "gameplay/effects/vfx_controller.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/enemies/npc_container.h"

namespace gameplay {

void ElementalEffects::Inject(engine::Container& container) {
  abilityController = container.Resolve<AbilityController>();
  npcContainer = container.Resolve<NpcContainer>();
  vfxController = container.Resolve<VfxController>();
}

void ElementalEffects::CheckWeaponAbility(const AbilityList& abilities) {
  for (const auto& ability : abilities) {
    // Only the slots of types in the list are written; an element that the list lacks keeps what
    // it had.
    Adopt(ability->abilityType, ability.get());
    ability->Use();
  }
}

void ElementalEffects::FetchEventAbilities() {
  for (const EAbilityType type : {EAbilityType::Freezing, EAbilityType::Lightning, EAbilityType::Fire}) {
    // All three slots are written here, so a null result empties its slot.
    Adopt(type, abilityController->GetAbility(type));
  }
}

// The cast also gives null for an ability of another class, and the Try methods skip an empty
// slot.
void ElementalEffects::Adopt(EAbilityType type, AbilityAsset* ability) {
  if (type == EAbilityType::Freezing) freezeAbility = dynamic_cast<FreezeAbility*>(ability);
  if (type == EAbilityType::Lightning) lightningDamageAbility = dynamic_cast<LightningDamageAbility*>(ability);
  if (type == EAbilityType::Fire) fireAbility = dynamic_cast<FireAbility*>(ability);
}

void ElementalEffects::UseAbility(const AbilityList& abilities, HostileNPC& npc) {
  // An element listed twice is applied twice.
  for (const auto& ability : abilities) {
    if (ability->abilityType == EAbilityType::Freezing) TryFreezeHostileNpc(npc);
    if (ability->abilityType == EAbilityType::Lightning) TryUseLightningAbility(npc);
    if (ability->abilityType == EAbilityType::Fire) TryUseFireAbility(npc);
  }
}

void ElementalEffects::TryUseAbilities(HostileNPC& npc) {
  TryFreezeHostileNpc(npc);
  TryUseLightningAbility(npc);
  TryUseFireAbility(npc);
}

std::vector<HostileNPC*> ElementalEffects::WithNeighbours(HostileNPC& npc, float radius) const {
  // The touched enemy comes first and is there even without neighbours. The group is gathered
  // before any effect is applied, so changes to the container cannot disturb a loop over it.
  std::vector<HostileNPC*> group{&npc};
  for (HostileNPC* neighbour : npcContainer->GetNpcsInRadius(npc, radius)) group.push_back(neighbour);
  return group;
}

void ElementalEffects::TryFreezeHostileNpc(HostileNPC& npc) {
  if (!freezeAbility || !freezeAbility->Activated()) return;
  for (HostileNPC* target : WithNeighbours(npc, freezeAbility->Radius())) {
    target->TryFreezeAbility(freezeAbility->AnimationSpeedPercent(), freezeAbility->Time());
  }
}

void ElementalEffects::TryUseFireAbility(HostileNPC& npc) {
  if (!fireAbility || !fireAbility->Activated()) return;
  const FireAbility& fire = *fireAbility;
  for (HostileNPC* target : WithNeighbours(npc, fire.Radius())) {
    target->FireDamage(fire.MainDamage(), fire.RepeatingDamage(), fire.TimeActiveDamage(), fire.DamageFrequency());
  }
}

void ElementalEffects::TryUseLightningAbility(HostileNPC& npc) {
  if (!lightningDamageAbility || !lightningDamageAbility->Activated()) return;
  float damage = lightningDamageAbility->lightningDamage;
  float radius = lightningDamageAbility->radius;
  // The improvement is added to local copies, so the adopted ability keeps its own values: 40
  // damage with 10 more strikes for 50 this time.
  if (const auto* more = abilityController->GetActiveAbility<LightningDamageAbility>(EAbilityType::ImproveLightning)) {
    damage += more->lightningDamage;
    radius += more->radius;
  }
  LightningDamage(npc, radius, damage);
}

/// The main enemy takes all of the damage, those near it half, and those reached only through them a quarter.
void ElementalEffects::LightningDamage(HostileNPC& mainNpc, float radius, float maxDamage) {
  mainNpc.LightningDamage(maxDamage);
  std::vector<HostileNPC*> chain{&mainNpc};
  // The chain grows while it is walked, which is why it goes by index: push_back may move the
  // elements and would invalidate iterators. Each enemy reached is searched around in turn, until
  // nobody new is near.
  for (std::size_t link = 0; link < chain.size(); ++link) {
    for (HostileNPC* next : npcContainer->GetNpcsInRadius(*chain[link], radius)) {
      // Nobody is struck twice, which also brings the loop to an end.
      if (std::ranges::count(chain, next) > 0) continue;
      ShowArc(*chain[link], *next);
      chain.push_back(next);
      // Link 0 is the main enemy. From a damage of 40 its neighbours take 20, and everyone further
      // along takes 10, however many links away.
      next->LightningDamage(link == 0 ? maxDamage / 2 : maxDamage / 4);
    }
  }
}

void ElementalEffects::ShowArc(const HostileNPC& from, const HostileNPC& to) {
  constexpr float kTravelSeconds = 0.15f;
  constexpr float kFadeSeconds = 0.3f;
  EffectView* arc = vfxController->Play(VfxType::ElectroTrail, from.LookAtPosition());
  // Without an effect only the picture is lost, since the damage does not depend on it.
  if (!arc) return;
  // The end point is read once, so the arc flies to where the enemy stood when struck. It travels
  // for 0.15 seconds and is then given 0.3 more to fade.
  engine::tween::Move(arc, arc->GetNode(), to.LookAtPosition(), kTravelSeconds)
      .Eased(engine::Ease::Linear)
      .OnComplete([arc] { arc->DeactivateWithDelay(kFadeSeconds); });
}

}  // namespace gameplay
