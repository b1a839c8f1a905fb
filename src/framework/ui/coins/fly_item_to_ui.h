#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace framework {

/// The parameters that the animator of a `FlyItemToUI` must have.
namespace FlyItemAnimatorKeys {
inline constexpr char ShowItem[] = "show_item";
/// The length of the appearance clip, in seconds.
inline constexpr char AppearanceAnimDuration[] = "appearance_anim_duration";
inline constexpr char AppearanceAnimSpeed[] = "appearance_anim_speed";
}  // namespace FlyItemAnimatorKeys

/// Flies its own node along a curve to a point, such as a picked-up object to its place on the screen.
class FlyItemToUI final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Plays the appearance clip so that it takes `duration` seconds.
  void ShowAppearanceAnimation(float delay, float duration);
  /// The curve bends by a random amount between (x, y) and (z, w) of `offsets`. `onFinished` is also called if the
  /// node is destroyed on the way, but not if another flight takes this one's place.
  void ShowFlyAnimation(const engine::Camera& camera, engine::Vec3 finish, engine::Vec4 offsets, float delay,
                        float duration, engine::Callback<FlyItemToUI&> onFinished);

 private:
  void OnDestroy() override { ReportFinished(); }
  engine::Task Appear(float delay, float duration);
  engine::Task Fly(float delay, float duration);
  void ReportFinished() { std::exchange(OnPrevFinished, {})(*this); }

  engine::Ref<engine::Animator> m_Animator;
  engine::Routine m_appearanceRoutine;
  engine::Routine m_flyRoutine;
  engine::Callback<FlyItemToUI&> OnPrevFinished;
  engine::Vec3 m_StartPosition;
  /// The curve's control point.
  engine::Vec3 m_OffsetPosition;
  engine::Vec3 m_FinishPosition;
};

}  // namespace framework
