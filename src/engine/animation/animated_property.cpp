/*
 * Ties one clip track to the place it animates, a property of a node or a field of one of its
 * components, and reads and writes it as a `Vec4` whatever its type. Binding happens in the
 * constructor, which throws `ContentError` for a track that does not fit the scene. After that,
 * `Get` and `Set` go through the stored node or address without looking anything up or checking
 * that it still exists, so `Exists` has to be asked first.
 */
#include "engine/animation/animated_property.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/component.h"

namespace engine {
namespace {

using Property = ClipTrack::Property;

// Scalars fill all four components, but `Narrow` reads back only x.
Vec4 Widen(float value) { return Vec4(value); }
Vec4 Widen(int value) { return Vec4(static_cast<float>(value)); }
Vec4 Widen(bool value) { return Vec4(value ? 1 : 0); }
Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
Vec4 Widen(Vec3 value) { return {value, 0}; }
Vec4 Widen(Vec4 value) { return value; }
Vec4 Widen(Color value) { return value.ToVec4(); }

template <class T>
T Narrow(Vec4 value) {
  if constexpr (std::same_as<T, bool>) {
    // A value between two keys switches over halfway: 0.49 is false, 0.5 is true.
    return value.x >= 0.5f;
  } else if constexpr (std::same_as<T, int>) {
    // Rounds to the nearest whole number, with halves away from zero: 2.5 gives 3 and -2.5 gives
    // -3.
    return static_cast<int>(std::lround(value.x));
  } else if constexpr (std::same_as<T, float>) {
    return value.x;
  } else if constexpr (std::same_as<T, Color>) {
    return Color::FromVec4(value);
  } else {
    // The vector types keep their leading components and drop the rest.
    return T(value);
  }
}

}  // namespace

/// How a field of one type is reached. `set` says whether it changed anything.
struct AnimatedProperty::Access {
  template <class T>
  static constexpr Access Of() {
    // The casts trust that the address holds a T; `AccessFor` sees to that by matching the field's
    // type first.
    return {&typeid(T), [](const void* field) { return Widen(*static_cast<const T*>(field)); },
            [](void* field, Vec4 value) {
              const T narrow = Narrow<T>(value);
              // Compares after narrowing, so writing 3.4 to an int that holds 3 reports no change.
              return std::exchange(*static_cast<T*>(field), narrow) != narrow;
            }};
  }

  const std::type_info* type;
  Vec4 (*get)(const void* field);
  bool (*set)(void* field, Vec4 value);
};

const AnimatedProperty::Access* AnimatedProperty::AccessFor(const Field& field) {
  // Static, because bound properties keep pointers to these entries.
  static constexpr Access kKinds[] = {Access::Of<float>(), Access::Of<int>(),  Access::Of<bool>(), Access::Of<Vec2>(),
                                      Access::Of<Vec3>(),  Access::Of<Vec4>(), Access::Of<Color>()};
  const auto found = std::ranges::find_if(kKinds, [&](const Access& kind) { return *kind.type == *field.type->type; });
  return found == std::end(kKinds) ? nullptr : found;
}

AnimatedProperty::AnimatedProperty(Node& root, const ClipTrack& track)
    : node(track.node.empty() ? &root : root.Find(track.node)),
      property(track.property == Property::EulerAngles ? Property::Rotation : track.property) {
  if (!node) throw ContentError(fmt::format("there is no node \"{}\"", track.node));
  if (property == Property::Field) BindField(track);
}

void AnimatedProperty::BindField(const ClipTrack& track) {
  const auto all = node->Components();
  // Takes the first component of that class if the node has several.
  const auto found = std::ranges::find(all, track.component, &Object::ClassName);
  if (found == all.end()) throw ContentError(fmt::format("\"{}\" has no {}", node->name, track.component));
  component = found->get();

  const std::optional<Field> field = FindField(*component, track.field);
  access = field ? AccessFor(*field) : nullptr;
  // Covers both a field that is not there and one whose type is not among those in `AccessFor`.
  if (!access) throw ContentError(fmt::format("{} has no field \"{}\" to animate", track.component, track.field));
  // Points into the component, so it is good only as long as `component` lives.
  address = field->address;
}

bool AnimatedProperty::operator==(const AnimatedProperty& other) const {
  // The address tells two fields on the same node apart.
  return property == other.property && address == other.address && node.GetLife() == other.node.GetLife();
}

bool AnimatedProperty::Exists() const { return property == Property::Field ? component != nullptr : node != nullptr; }

Vec4 AnimatedProperty::Get() const {
  switch (property) {
    case Property::Position: return Widen(node->LocalPosition());
    case Property::Scale: return Widen(node->LocalScale());
    case Property::Active: return Widen(node->IsActiveSelf());
    case Property::Field: return access->get(address);
    // What is left is rotation, since the constructor has replaced Euler angles.
    default: return ToVec4(node->LocalRotation());
  }
}

void AnimatedProperty::Set(Vec4 value) const {
  if (property == Property::Field) {
    // A held value does not notify the component again on every write. When it does change, the
    // component can pass it on, as `ColorMixer` does to its material.
    if (access->set(address, value)) component->OnFieldsChanged();
  } else if (property == Property::Active) {
    if (Narrow<bool>(value) != node->IsActiveSelf()) node->SetActive(Narrow<bool>(value));
  } else if (IsRotation()) {
    if (const Quat rotation = ToQuat(value); rotation != node->LocalRotation()) node->SetLocalRotation(rotation);
  } else if (Vec3(value) != Vec3(Get())) {
    // Position and scale remain here. The comparison above ignores the fourth component, which
    // they do not use.
    property == Property::Position ? node->SetLocalPosition(Vec3(value)) : node->SetLocalScale(Vec3(value));
  }
}

}  // namespace engine
