#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Node;

/// What a tween changes. Derive from it only where `tween::Value` and `tween::To` will not do.
class Motion {
 public:
  virtual ~Motion() = default;
  /// Reads the starting value, and returns how far there is to go.
  virtual float Begin() = 0;
  /// 0 is the start and 1 the end; overshooting easings and incremental loops go beyond them.
  virtual void Apply(float progress) = 0;
};

namespace detail {

inline float Distance(double from, double to) { return static_cast<float>(glm::abs(to - from)); }
inline float Distance(Color from, Color to) { return glm::distance(from.ToVec4(), to.ToVec4()); }
template <glm::length_t Size>
float Distance(glm::vec<Size, float> from, glm::vec<Size, float> to) {
  return glm::distance(from, to);
}

template <class T, class Get, class Set>
class ValueMotion final : public Motion {
 public:
  ValueMotion(Get get, Set set, T to) : get(std::move(get)), set(std::move(set)), to(to) {}

  float Begin() override {
    from = get();
    return Distance(from, to);
  }
  void Apply(float progress) override { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); }

 private:
  Get get;
  Set set;
  T from{};
  T to;
};

}  // namespace detail

/// The first argument of each is the tween's owner. See `Tween` for what can be set on the result.
namespace tween {

Tween Play(const Object* owner, std::unique_ptr<Motion> motion, float seconds);

/// Takes a float, double, vector or colour from what `get()` gives when the tween starts to `to`, through `set(T)`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&>>>
Tween To(const Object* owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  static_assert(!std::is_integral_v<T>, "write 0.0f for 0");
  return Play(owner, std::make_unique<detail::ValueMotion<T, Get, Set>>(std::move(get), std::move(set), to), seconds);
}

/// The same between two given values.
template <class T, class Set>
Tween Value(const Object* owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
  return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

/// A timer: calls `action` in the first tween update by which that much time has passed.
Tween After(const Object* owner, float seconds, Tween::Action action);

Tween Move(const Object* owner, Node* node, Vec3 position, float seconds);
Tween MoveLocal(const Object* owner, Node* node, Vec3 position, float seconds);
Tween Scale(const Object* owner, Node* node, Vec3 scale, float seconds);
/// Scales along one axis (0 for X, 1 for Y, 2 for Z) and leaves the others alone.
Tween ScaleAxis(const Object* owner, Node* node, int axis, float scale, float seconds);
/// Both take the short way round.
Tween Rotate(const Object* owner, Node* node, Quat rotation, float seconds);
Tween RotateLocal(const Object* owner, Node* node, Quat rotation, float seconds);
/// Turns the node by these Euler angles about its own axes, the whole way: (0, 0, 360) is a full turn.
Tween Spin(const Object* owner, Node* node, Vec3 degrees, float seconds);

/// Kills every tween that has this target or id. Being its owner is not enough.
void KillAll(const Object* targetOrId);
void KillAll(std::string_view id);
void KillOwnedBy(const Object* owner);

}  // namespace tween
}  // namespace engine
