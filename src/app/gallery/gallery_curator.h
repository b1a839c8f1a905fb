#pragma once

#include "engine/scene/component.h"

namespace art {
class ColorMixer;
}  // namespace art

namespace painter {
class TextureRendererTest;
}  // namespace painter

namespace app {

/// Stands in for an editor in the two sample scenes: it validates the exhibits below its node, presses their buttons
/// and draws their gizmos in every frame.
class GalleryCurator : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// Before the exhibits, some of which wake with meshes that others generate.
  int WakeOrder() const override { return -1; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnLateFrame() override;

  template <class Exhibit, class F>
  void ForEach(F visit);
  engine::Task ShowMixing(engine::Ref<art::ColorMixer> mixer);
  void ShowStamps(painter::TextureRendererTest& ground) const;

  /// For the mixers and the stamps; the mixers take the first four.
  std::vector<engine::Color> palette;
};

}  // namespace app
