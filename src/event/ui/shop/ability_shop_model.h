#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace gameplay {
class AbilityAsset;
class AbilityController;
}  // namespace gameplay

namespace event {

/// The ability shop has gone from the screen, so the level can go on.
struct CloseAbilityShopSignal {};

/// Draws what the ability shop offers.
class AbilityShopModel final : public engine::Object {
 public:
  void Inject(engine::Container& container) override;

  void UpdateShowCounter(int count) { showCounter = count; }
  /// Draws `count` different abilities, or all that are available if those are fewer.
  void UpdateData(int count);
  /// The offer, in the order of the cards.
  const std::vector<std::shared_ptr<gameplay::AbilityAsset>>& CurrentData() const { return currentData; }

  /// How often the step that opens the shop has done so before. Some abilities are kept for later visits.
  int showCounter = 0;

 private:
  engine::Ref<gameplay::AbilityController> abilityController;
  std::vector<std::shared_ptr<gameplay::AbilityAsset>> currentData;
};

}  // namespace event
