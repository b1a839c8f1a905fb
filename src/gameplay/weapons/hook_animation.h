#pragma once

#include <vector>
#include "engine/scene/component.h"

namespace gameplay {

/// Opens and closes the claw's fingers, which are shut at zero rotation.
class HookAnimation final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnContentRead() override;

  void Open() { SetOpen(true, openTime); }
  void Close() { SetOpen(false, closeTime); }
  bool IsOpen() const { return isOpen; }

 private:
  void SetOpen(bool open, float seconds);

  std::vector<engine::Ref<engine::Node>> hookParts;
  /// One for each finger.
  std::vector<engine::Quat> openRotation;
  float openTime = 1;
  float closeTime = 1;

  bool isOpen = false;
};

}  // namespace gameplay
