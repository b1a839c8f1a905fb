#pragma once

#include "engine/inject/context.h"

namespace gameplay {

/// Declares the game's signals. It sits in the game scene, so that every level shares them.
class SignalsInstaller final : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;

 private:
  static void AbilitiesSignals(engine::Container& container);
};

}  // namespace gameplay
