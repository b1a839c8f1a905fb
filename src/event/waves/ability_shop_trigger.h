#pragma once

#include "gameplay/level/triggerable.h"

namespace engine {
class SignalBus;
}

namespace framework {
class UIManager;
}

namespace event {

class AbilityShopModel;

/// The ability shop as the element of a step: it opens the shop and is done when that closes. Let all the shop steps of
/// a level share one, since each of its showings may offer more abilities than the last.
class AbilityShopTrigger final : public gameplay::TriggerableContainer, public gameplay::ITriggerable {
 public:
  void Inject(engine::Container& container) override;

  gameplay::ITriggerable* Triggerable() override { return this; }
  bool IsTriggered() const override { return isTriggered; }
  gameplay::ETriggerType Type() const override { return gameplay::ETriggerType::AbilityShop; }
  bool IsInitialized() const override { return false; }
  void Initialize() override;
  void Clear() override;

 private:
  void OnWake() override;
  void OnShopClosed();

  engine::Ref<framework::UIManager> uiManager;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<AbilityShopModel> abilityShopModel;
  int showPanelCount = -1;
  bool isTriggered = false;
};

}  // namespace event
