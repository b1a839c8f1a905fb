#pragma once

#include <string>

#include "engine/inject/signal_bus.h"
#include "engine/scene/component.h"

namespace framework {

/// Gives the button on its node a sound. It is silent on a button that was made without a container.
class ButtonClickSound final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("soundName", soundName); }
  void Inject(engine::Container& container) override;

 private:
  void OnWake() override;
  void OnButtonClick();

  std::string soundName;
  engine::Ref<engine::SignalBus> _signalBus;
};

}  // namespace framework
