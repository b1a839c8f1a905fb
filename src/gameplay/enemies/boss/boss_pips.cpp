/*
 * Builds and lights a row of images that stands for a boss's stages. Regenerate sets the row's
 * length, and OnHealthChanged afterwards only switches the existing images on or off.
 */
#include "gameplay/enemies/boss/boss_pips.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace gameplay {

void BossPips::Describe(engine::Fields& fields) {
  fields("healthRoot", healthRoot);
  fields("healthPrefab", healthPrefab);
  fields("healthAnimator", healthAnimator);
}

void BossPips::Regenerate(int currentHealth, int totalHealth) {
  Clear();
  for (int i = 0; i < totalHealth; ++i) healthObjects.emplace_back(engine::Instantiate(*healthPrefab, healthRoot));
  Light(currentHealth);
}

void BossPips::OnHealthChanged(int currentHealth) {
  SetTrigger("bounce");
  // With three pips a count of 2 puts out the last one, while a count of 3 only bounces the row.
  if (currentHealth < std::ssize(healthObjects)) Light(currentHealth);
}

void BossPips::Clear() {
  // The list is emptied before the pips are destroyed, so it never holds dead ones.
  for (const engine::Ref<engine::Image>& pip : std::exchange(healthObjects, {})) {
    if (pip) pip->GetNode()->DestroyImmediate();
  }
}

void BossPips::SetTrigger(std::string_view trigger) { healthAnimator->SetTrigger(trigger); }

void BossPips::Light(int currentHealth) {
  for (int i = 0; i < std::ssize(healthObjects); ++i) healthObjects[i]->SetEnabled(i < currentHealth);
}

}  // namespace gameplay
