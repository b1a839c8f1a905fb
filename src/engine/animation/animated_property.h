#pragma once

#include <optional>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Node;

/// The one property of a live node or component that a track stands for, read and written as a `Vec4`.
class AnimatedProperty {
 public:
  /// Throws `ContentError` if the track names nothing that can be animated below `root`.
  AnimatedProperty(Node& root, const ClipTrack& track);

  bool operator==(const AnimatedProperty& other) const;
  bool Exists() const;
  /// Whether values are quaternions. Euler tracks give theirs as such too, so that both kinds can blend.
  bool IsRotation() const { return property == ClipTrack::Property::Rotation; }

  Vec4 Get() const;
  /// Leaves a value that is there already untouched, so that a pose at rest causes no work downstream.
  void Set(Vec4 value) const;

 private:
  struct Access;
  static const Access* AccessFor(const Field& field);
  void BindField(const ClipTrack& track);

  Ref<Node> node;
  ClipTrack::Property property;
  Ref<Component> component;
  void* address = nullptr;
  const Access* access = nullptr;
};

inline Quat ToQuat(Vec4 v) { return glm::normalize(Quat(v.w, v.x, v.y, v.z)); }
inline Vec4 ToVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace engine
