#pragma once

// The toolkit's components wait for a tool to operate them. These two do it in the running game.

#include "art/eyes/base_eyes_movement.h"
#include "art/mesh/area_batcher.h"

namespace art {

/// Batches the scenery of the `AreaBatcher` on its node when it starts.
class BatchOnStart : public engine::Component {
 private:
  void OnStart() override { engine::Ref(GetNode()->Get<AreaBatcher>())->Batch(); }
};

/// Keeps the eyes on its node moving for as long as it is enabled. The eyes first look straight ahead.
class LivelyEyes : public engine::Component {
 public:
  int WakeOrder() const override { return 1; }

 private:
  void OnEnable() override {
    const engine::Ref handler = GetNode()->Get<EyesHandler>();
    const engine::Ref movement = GetNode()->Get<BaseEyesMovement>();
    handler->SetFocusTarget(handler->GetEyesPos() + handler->Transform().Forward() * kGazeDistance);
    movement->Init(handler);
    movement->StartMovement();
  }

  /// Far enough for the eyes not to cross.
  static constexpr float kGazeDistance = 10;
};

}  // namespace art
