#pragma once

#include <vector>
#include "engine/scene/component.h"

namespace gameplay {

class Route;

/// Something that can be switched on and off with its room.
class IRoomItem {
 public:
  virtual ~IRoomItem() = default;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

/// Switches its node on at once, and off after a delay.
class RoomItem final : public engine::Component, public IRoomItem {
 public:
  void Describe(engine::Fields& fields) override;

  void Activate() override;
  void Deactivate() override;

 private:
  engine::Task DeactivateLater();

  /// In real seconds.
  float deactivateDelay = 0;
};

/// One room of a level.
class RoomView final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  // These two pass on to the items that were active below the room when it woke.
  void Activate();
  void Deactivate();
  void LeveEnd();

  engine::Ref<Route> roomRote;
  /// Keeps its enemies switched off until the player heads for the end of the room before.
  bool turnOffNpcs = false;

 private:
  void OnWake() override;

  std::vector<engine::Ref<IRoomItem>> roomItems;
};

}  // namespace gameplay
