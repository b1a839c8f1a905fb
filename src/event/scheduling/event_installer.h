#pragma once

#include <memory>

#include "engine/inject/context.h"

namespace event {

class EventConfig;

/// Binds the event's services in the game scene, where the menu, the game states and the levels all find them.
class EventInstaller final : public engine::Installer {
 public:
  void Describe(engine::Fields& fields) override;
  void InstallBindings(engine::Container& container) override;

 private:
  std::shared_ptr<EventConfig> eventConfig;
};

}  // namespace event
