#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace framework {

/// The start-up screen. Its bar eases towards the last progress it was told, so it never stands still.
class LoadingScreenController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Switches the screen on, with an empty bar.
  void Initialize();
  /// The bar jumps to the previous target and heads for `percent`, a fraction from 0 to 1.
  void ChangeProgress(float percent);
  /// Shows a full bar.
  void EndProgress();
  void DeInitialize();
  void StopUpdateRoutine();

 private:
  engine::Task Ease();
  void ShowProgress(float progress);

  engine::Ref<engine::Slider> m_progressBar;
  bool m_usePercents = false;
  engine::Ref<engine::Text> m_percent;
  /// The share of the remaining way that the bar covers in a second.
  float m_speed = 0.5f;
  engine::Ref<engine::Image> m_gameIcon;
  std::shared_ptr<engine::Sprite> m_androidIcon;
  std::shared_ptr<engine::Sprite> m_iosIcon;
  engine::Routine m_stateUpdateRoutine;
  float m_percentValue = 0;
  float m_oldValue = 0;
  float m_progress = 1;
};

}  // namespace framework
