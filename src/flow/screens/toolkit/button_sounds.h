#pragma once

#include <string>

#include "engine/scene/component.h"

namespace flow {

/// Gives every button of the game a sound, for as long as it exists.
class ButtonSounds final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnWake() override;

  std::string soundName;
};

}  // namespace flow
