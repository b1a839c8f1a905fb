#pragma once

#include "engine/scene/component.h"

namespace engine {

class ActiveRagdoll;

/// Reports when the `ActiveRagdoll` on its node, or above it, is back on its feet after a fall.
class RagdollBalance : public Component {
 public:
  int WakeOrder() const override { return kEngineOrder; }

  /// False from the fall until the body stands again.
  bool IsBalanced() const;

  Event<> onRegainBalance;

 private:
  void OnWake() override;

  Ref<ActiveRagdoll> ragdoll;
};

}  // namespace engine
