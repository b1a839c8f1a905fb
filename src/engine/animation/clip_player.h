#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_driver.h"

namespace engine {

/// Plays clips by name, one at a time, where a graph would be too much. What a clip has set stays when it ends.
class ClipPlayer : public AnimationDriver {
 public:
  void Describe(Fields& fields) override;
  void OnContentRead() override;

  /// Starts the clip from its beginning. An unknown name is a logged error and changes nothing.
  void Play(std::string_view name);
  void Stop() { playing = nullptr; }
  bool IsPlaying() const { return playing != nullptr; }

  std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips;
  std::string autoplay;  ///< The clip to play whenever the component is enabled.

 private:
  void OnEnable() override;
  void Advance(float seconds) override;

  std::shared_ptr<AnimationClip> playing;
  double time = 0;
};

}  // namespace engine
