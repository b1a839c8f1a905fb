/*
 * Lets armour take hits in place of the body parts it covers, until it bursts. Waking makes the
 * linked parts invisible, Hit wears the armour down, and ActiveParts uncovers the parts and
 * scatters the pieces. Subclasses supply ShowPieces, and the hooked kind also listens to the
 * covered parts and breaks when the hook touches it.
 */
#include "gameplay/hitboxes/armor_hitboxes.h"

#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/tutorial.h"

namespace gameplay {

using namespace engine;

namespace {
/// The piece that the tutorial asks the player to take off its boss.
constexpr std::string_view kTutorialHelmet = "Helmet 1";
constexpr int kWrongArmorHint = 7;
}  // namespace

void BaseArmorHitbox::Describe(Fields& fields) {
  RagdollHitbox::Describe(fields);
  fields("health", health);
  fields("explosionForce", explosionForce);
  fields("explosionRadius", explosionRadius);
  fields("parts", parts);
  fields("linkedHitboxes", linkedHitboxes);
  fields("hitPoint", hitPoint);
  fields("dieParticleSystem", dieParticleSystem);
}

void BaseArmorHitbox::VirtualAwake() {
  RagdollHitbox::VirtualAwake();
  for (const Ref<RagdollHitbox>& covered : linkedHitboxes) covered->SetInvisible(true);
}

void BaseArmorHitbox::Hit(Vec3 hitPosition, float damage, EHitType hitType, Vec3 hitDirection) {
  // TryAcceptHit is asked last, so hits already ruled out never reach it.
  if (invisible || isBroken || !TryAcceptHit()) return;
  health = HealthAfter(damage);
  // Raised before the armour can break, so listeners hear of the final hit while its node is still
  // active.
  OnHit.Raise({ragdollPartType, hitPosition, hitType, 0, hitDirection, nullptr});
  if (health <= 0) ActiveParts(hitPosition);
}

void BaseArmorHitbox::ActiveParts(Vec3 hitPosition) {
  // Set before anything else, so a hit that comes in during the burst is turned away by Hit.
  isBroken = true;
  Debris::PlayBreakEffect(dieParticleSystem, hitPosition);
  // From here on the uncovered parts no longer pass as invisible.
  for (const Ref<RagdollHitbox>& covered : linkedHitboxes) covered->SetInvisible(false);
  // The pieces have to be showing before they are thrown.
  ShowPieces();
  Debris::Scatter(parts, explosionForce, hitPosition, explosionRadius);
  isLive = false;
  GetNode()->SetActive(false);
}

void ArmorRagdollHitbox::Describe(Fields& fields) {
  BaseArmorHitbox::Describe(fields);
  fields("partsRoot", partsRoot);
  fields("entireView", entireView);
}

void ArmorRagdollHitbox::ShowPieces() {
  entireView->SetActive(false);
  partsRoot->SetActive(true);
}

void HookedArmorRagdollHitbox::Describe(Fields& fields) {
  BaseArmorHitbox::Describe(fields);
  fields("partsRoots", partsRoots);
  fields("entireViews", entireViews);
}

void HookedArmorRagdollHitbox::Inject(Container& container) {
  BaseArmorHitbox::Inject(container);
  uiManager = container.TryResolve<framework::UIManager>();
}

void HookedArmorRagdollHitbox::VirtualAwake() {
  BaseArmorHitbox::VirtualAwake();
  for (const Ref<RagdollHitbox>& covered : linkedHitboxes) {
    covered->OnInvisibleHit.Add(this, &HookedArmorRagdollHitbox::InvisibleHit);
  }
}

void HookedArmorRagdollHitbox::InvisibleHit(const RagdollHitInfo& info) {
  // The covered part's hit goes through the normal path with its damage intact: health 30 and
  // damage 10 leave 20. With isBoss set, HealthAfter returns 0 and the same hit breaks the armour.
  Hit(info.position, info.damage, info.hitType, info.direction);
}

EHitBoxOwner HookedArmorRagdollHitbox::GetHitBoxOwner() const {
  return hitBoxOwner == EHitBoxOwner::Boss ? EHitBoxOwner::BossArmor : hitBoxOwner;
}

bool HookedArmorRagdollHitbox::Hooked(Node*) {
  // This skips Hit, so health stays as it was and OnHit is not raised. The result is false whether
  // or not the armour broke, so the hook is never told that it has a hold.
  if (isActive && Alive()) ActiveParts(GetNode()->Position());
  return false;
}

void HookedArmorRagdollHitbox::ShowPieces() {
  for (const Ref<Node>& view : entireViews) {
    view->SetActive(false);
    TellTutorial(*view);
  }
  for (const Ref<Node>& root : partsRoots) root->SetActive(true);
}

void HookedArmorRagdollHitbox::TellTutorial(const Node& brokenView) const {
  // Broken armour has no effect on the tutorial outside this step.
  if (!Tutorial::IsAt({Tutorial::kHelmetOff})) return;
  if (brokenView.name == kTutorialHelmet) {
    Tutorial::TryAdvance(uiManager, {Tutorial::kHelmetOff});
  } else if (ITutorialHud* hud = Tutorial::Hud(uiManager)) {
    hud->ChangeTutorailText(kWrongArmorHint);
  }
}

}  // namespace gameplay
