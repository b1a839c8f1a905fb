#pragma once

#include "engine/scene/component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace framework {
class LoadingController;
}

namespace flow {

/// Starts the game from the boot scene, and goes with that scene; it tells the distributor of both.
/// In content: "BootLoadingPanel".
class LoadingPanel final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  // Scene values: the boot scene's loading bar and text, and the number of the scene that follows it. The loading
  // screen moves the bar and writes the text, and start-up finds the next scene by itself; nothing reads these.
  engine::Ref<engine::Slider> sliderBar;
  engine::Ref<engine::Text> loadingText;
  int sceneIDToLoad = 1;

 private:
  void OnStart() override;
  void OnDestroy() override;

  engine::Ref<framework::LoadingController> _loadingController;
};

}  // namespace flow
