#pragma once

#include "engine/core/ref.h"
#include "gameplay/abilities/ability_type.h"
#include "gameplay/weapons/base_skin_view.h"

namespace gameplay {

class AbilityController;
class FireAbility;
class FreezeAbility;
class HostileNPC;
class LightningDamageAbility;
class NpcContainer;
class VfxController;

/// The freeze, lightning and fire that are in force for the weapons, and what each does to a touched enemy and to
/// those around it. Only an ability that has been activated acts.
class ElementalEffects final : public engine::Object {
 public:
  void Inject(engine::Container& container) override;

  /// Puts the elements among a skin's abilities in force, and uses every one of them.
  void CheckWeaponAbility(const AbilityList& abilities);
  /// Puts the event's own elements in force instead.
  void FetchEventAbilities();

  /// Applies the elements of that list, in its order.
  void UseAbility(const AbilityList& abilities, HostileNPC& npc);
  /// Applies all three.
  void TryUseAbilities(HostileNPC& npc);

 private:
  void Adopt(EAbilityType type, AbilityAsset* ability);
  void TryFreezeHostileNpc(HostileNPC& npc);
  void TryUseLightningAbility(HostileNPC& npc);
  void TryUseFireAbility(HostileNPC& npc);
  void LightningDamage(HostileNPC& mainNpc, float radius, float maxDamage);
  void ShowArc(const HostileNPC& from, const HostileNPC& to);
  std::vector<HostileNPC*> WithNeighbours(HostileNPC& npc, float radius) const;

  engine::Ref<AbilityController> abilityController;
  engine::Ref<NpcContainer> npcContainer;
  engine::Ref<VfxController> vfxController;

  engine::Ref<FreezeAbility> freezeAbility;
  engine::Ref<LightningDamageAbility> lightningDamageAbility;
  engine::Ref<FireAbility> fireAbility;
};

}  // namespace gameplay
