#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/tween/ease.h"

namespace engine {

/// A named moment of a clip.
struct ClipEvent {
  void Describe(Fields& fields);

  float time = 0;  ///< Seconds from the clip's start.
  std::string name;
  float value = 0;
};

/// Components on the node of an `Animator` or a `ClipPlayer` hear its clips' events by implementing this.
class IClipEventListener {
 public:
  virtual ~IClipEventListener() = default;
  virtual void OnClipEvent(const ClipEvent& event) = 0;
};

/// The values over time of one property of one node. Every kind of value is held in a `Vec4`.
struct ClipTrack {
  enum class Property {
    Position,  ///< Local, as are the next three.
    Rotation,  ///< A quaternion's x, y, z, w.
    EulerAngles,
    Scale,
    Active,
    Field,  ///< A described number, flag, vector or colour of a component.
  };
  struct Key {
    float time = 0;
    Vec4 value;
    Ease ease = Ease::Linear;  ///< How the value gets here from the key before.
  };
  static constexpr int kAllAxes = -1;

  /// Holds the first and the last value outside the keys.
  Vec4 Sample(float time) const;

  std::string node;  ///< As `Node::Find` takes it, from the animated node; empty for that node itself.
  Property property = Property::Position;
  std::vector<Key> keys = {};  ///< At least one, in order of time.
  std::string component = {};  ///< For a `Field`: the class, and the field as `FindField` takes it.
  std::string field = {};
  int axis = kAllAxes;    ///< Or the only one of x, y, z, w (r, g, b, a) that the track sets.
  bool relative = false;  ///< The values are added to what the property was before it was animated.
};

/// Tracks and events that play together: imported with a model ("models/figure#Run"), or written by hand in
/// content/clips or in place (see docs/animation.md).
class AnimationClip : public Asset {
 public:
  void Describe(Fields& fields) override;
  void OnContentRead() override;

  /// Lengthens the clip to take in its last key and event. An importer calls it once the tracks are filled.
  void FitLength();

  float seconds = 0;
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;
};

/// Tracks are written as an object: {"Card:CanvasGroup.alpha": [[0, 0], [0.2, 1, "OutQuad"]]}.
template <>
struct Codec<std::vector<ClipTrack>> : PlainCopy<std::vector<ClipTrack>> {
  static void Read(const Reader& in, std::vector<ClipTrack>& tracks);
  static void Write(Writer&, const std::vector<ClipTrack>&) {}
};

}  // namespace engine
