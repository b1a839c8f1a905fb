#pragma once

#include "engine/scene/component.h"

namespace framework {
class LoadingController;
}

namespace flow {

/// Starts the game from the boot scene, and goes with that scene; it tells the distributor of both.
/// In content: "BootLoadingPanel".
class LoadingPanel final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnDestroy() override;

  engine::Ref<framework::LoadingController> _loadingController;
};

}  // namespace flow
