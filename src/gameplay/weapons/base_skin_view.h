#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Renderer;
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

 private:
  engine::Ref<engine::Renderer> handRenderer;
  AbilityList abilities;
};

}  // namespace gameplay
