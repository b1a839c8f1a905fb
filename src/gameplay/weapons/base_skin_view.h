#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Renderer;
}

namespace gameplay {
class TelescopicSleeve;
}

namespace gameplay {

class AbilityAsset;
using AbilityList = std::vector<std::shared_ptr<AbilityAsset>>;

/// The top component of a weapon skin's template.
class BaseSkinView : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// What the skin does to the enemies it touches.
  const AbilityList& Abilities() const { return abilities; }
  void SetHandVisible(bool visible);
  /// Joins the skin's arm, if it has one, to the shoulder of the body that wears it.
  void AttachArm(engine::Node* shoulder);
  TelescopicSleeve* Arm() const { return arm; }

 private:
  engine::Ref<engine::Renderer> handRenderer;
  engine::Ref<TelescopicSleeve> arm;
  AbilityList abilities;
};

}  // namespace gameplay
