#pragma once

#include <map>
#include <vector>

#include "engine/animation/animated_property.h"

namespace engine {

/// Writes the pose of one clip at a time to the nodes below one root, and fades from whatever it showed last.
///
/// A property is the mixer's from the moment a clip animates it until the mixer has faded it back to the value it
/// found; before and after, anybody may set it. Clips must outlive the mixer.
class ClipMixer {
 public:
  explicit ClipMixer(Node& root) : root(root) {}

  /// Finds what the clip's tracks stand for, once. A track that stands for nothing is logged and left out.
  void Bind(const AnimationClip& clip);
  /// Makes `clip`, or no clip, the one that is shown.
  void FadeTo(const AnimationClip* clip, float seconds);
  /// Shows the clip at `clipTime`, `seconds` further into the fade.
  void Show(float clipTime, float seconds);
  /// Lets go of every property as it is now.
  void Release();

 private:
  struct Channel {
    AnimatedProperty property;
    Vec4 rest = {};   ///< What it was before the mixer took it.
    Vec4 from = {};   ///< What it was when the fade began.
    Vec4 shown = {};  ///< What the mixer wrote last, whatever physics has made of it since.
    Vec4 goal = {};
    Vec4 axes = {};  ///< 1 for each axis that is the mixer's.
    bool inClip = false;
    bool IsHeld() const { return axes != Vec4(0); }
  };
  struct BoundTrack {
    const ClipTrack* track = nullptr;
    std::size_t channel = 0;
  };

  std::size_t ChannelFor(const ClipTrack& track);
  void Sample(float clipTime);
  static void Write(Channel& channel, float blend);

  Node& root;
  std::vector<Channel> channels;
  std::map<const AnimationClip*, std::vector<BoundTrack>> bound;
  const std::vector<BoundTrack>* current = nullptr;
  float fadeSeconds = 0;
  float fadeTime = 0;
};

}  // namespace engine
