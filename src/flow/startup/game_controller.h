#pragma once

#include "engine/core/ref.h"
#include "engine/inject/lifecycle.h"

namespace framework {
class User;
}

namespace flow {

/// Applies the player's saved settings when the game scene starts, and lets panels use that scene's services.
class GameController final : public engine::Object, public engine::IInitializable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;

 private:
  engine::Ref<framework::User> user;
};

}  // namespace flow
