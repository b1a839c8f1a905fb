#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace gameplay {

/// A row of pips, one for each stage of a boss, lit for the stages that it has left. The widgets that show a boss's
/// health, over its head and on the HUD, each keep one and describe its fields as their own.
class BossPips {
 public:
  void Describe(engine::Fields& fields);

  /// Makes `totalHealth` pips afresh under the root and lights the first `currentHealth`.
  void Regenerate(int currentHealth, int totalHealth);
  /// Bounces the row, and puts out the pips of the stages that are gone.
  void OnHealthChanged(int currentHealth);
  /// Takes the pips away at once, so that a row made in the same frame is laid out alone.
  void Clear();
  void SetTrigger(std::string_view trigger);

 private:
  void Light(int currentHealth);

  engine::Ref<engine::Node> healthRoot;
  engine::TemplateOf<engine::Image> healthPrefab;
  engine::Ref<engine::Animator> healthAnimator;
  std::vector<engine::Ref<engine::Image>> healthObjects;
};

}  // namespace gameplay
