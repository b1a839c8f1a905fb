#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/template.h"

namespace gameplay {
class PathView;
class TriggerableContainer;
}  // namespace gameplay

namespace event {

/// One element of a step: an enemy, a boss or the ability shop.
struct StepContent {
  void Describe(engine::Fields& fields);
  /// What stands for the element before it is spawned: the placed object, or the template's own component.
  gameplay::TriggerableContainer* Source() const;

  /// Seconds from the start of the step.
  float SpawnDelay = 0;
  /// The template to spawn.
  std::shared_ptr<engine::Template> Triggerable;
  /// With `OnlyInitialize`, the object of the scene that is set going instead.
  engine::Ref<gameplay::TriggerableContainer> Placed;
  /// The way that a spawned enemy walks in by; optional.
  engine::Ref<gameplay::PathView> Path;
  /// Where the template is spawned, and its parent.
  engine::Ref<engine::Node> SpawnPoint;
  bool OnlyInitialize = false;
  /// For a boss; less than 1 counts as 1.
  int StageCount = 0;
};

/// A wave, or a visit to the ability shop if that is its first content.
struct StepData {
  void Describe(engine::Fields& fields) { fields("StepContents", StepContents); }

  std::vector<StepContent> StepContents;
};

}  // namespace event
