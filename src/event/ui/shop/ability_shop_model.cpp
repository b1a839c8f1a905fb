/*
 * Draws a random set of distinct abilities for the shop and keeps it until the next draw; the show
 * counter must be set before UpdateData, which uses it to ask for the pool.
 */
#include "event/ui/shop/ability_shop_model.h"

#include "engine/inject/container.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/util/utils.h"

namespace event {

void AbilityShopModel::Inject(engine::Container& container) {
  abilityController = container.Resolve<gameplay::AbilityController>();
}

void AbilityShopModel::UpdateData(int count) {
  currentData.clear();
  auto pool = abilityController->GetAllAvailableAbilities(showCounter);
  while (std::ssize(currentData) < count && !pool.empty()) {
    currentData.push_back(gameplay::Utils::RandomItem(pool));
    // Erasing every equal pointer stops an ability from being drawn twice, even if the pool lists
    // it twice. With a count of 3 and 2 abilities, the pool runs dry and the offer has 2.
    std::erase(pool, currentData.back());
  }
}

}  // namespace event
