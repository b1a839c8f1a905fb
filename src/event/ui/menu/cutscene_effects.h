#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace event {

/// Lets a cutscene's clip play its effects, by the events "PlayEffect" and "StopEffect" with an index as their value.
/// It belongs on the animator's node.
class CutsceneEffects final : public engine::Component, public engine::IClipEventListener {
 public:
  void Describe(engine::Fields& fields) override;
  void OnClipEvent(const engine::ClipEvent& event) override;

  void PlayEffect(int index);
  void StopEffect(int index);

 private:
  std::vector<engine::Ref<engine::ParticleSystem>> effects;
};

}  // namespace event
