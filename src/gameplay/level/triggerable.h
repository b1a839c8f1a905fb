#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gameplay {

enum class ETriggerType {
  Hostile,
  PickUp,
  Obstacle,
  LevelSkinItem,
  InGameShop,
  Boss,
  NpcWave,
  InGameInter,
  AbilityShop,
};

/// Something that a route point or an event step waits for: an enemy to die, a door to break.
class ITriggerable {
 public:
  virtual ~ITriggerable() = default;

  /// Whether it is done.
  virtual bool IsTriggered() const = 0;
  virtual ETriggerType Type() const = 0;
  virtual bool IsInitialized() const = 0;
  /// Sets it going. Only the first call after a `Clear` has an effect.
  virtual void Initialize() = 0;
  /// Makes it ready to be used again.
  virtual void Clear() = 0;

  /// Raised with itself inside the call that finishes it, and by a boss for every stage it loses.
  engine::Event<ITriggerable&> OnTriggered;
};

/// A triggerable that the camera may follow for a moment when it is the last one to fall.
class IKillCamTrigger {
 public:
  virtual ~IKillCamTrigger() = default;
  virtual engine::Node* KillCamTransform() const = 0;
};

/// The component by which content refers to a triggerable, which is usually the component itself.
class TriggerableContainer : public engine::Component {
 public:
  virtual ITriggerable* Triggerable() = 0;
};

}  // namespace gameplay
