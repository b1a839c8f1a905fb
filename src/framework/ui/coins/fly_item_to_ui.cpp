/*
 * Moves a node along a three-point Bezier curve in world space, and times the clip that makes it
 * appear. The two effects run as separate routines, so they may overlap, and restarting one stops
 * only its own predecessor. The flight's callback is taken out of its field as it is called, so
 * landing and then being destroyed reports once.
 */
#include "framework/ui/coins/fly_item_to_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "framework/core/extensions/vector_extension.h"

namespace framework {
namespace {

engine::Vec3 RandomBend(engine::Vec3 direction, engine::Vec3 viewForward, engine::Vec4 offsets) {
  const float u = engine::Random().Range(offsets.x, offsets.z);
  const float v = engine::Random().Range(offsets.y, offsets.w);
  const engine::Vec3 bend(u, v, 0);
  return {glm::dot(glm::cross(viewForward, direction), bend), glm::dot(direction, bend), glm::dot(viewForward, bend)};
}

}  // namespace

void FlyItemToUI::Describe(engine::Fields& fields) { fields("m_Animator", m_Animator); }

void FlyItemToUI::ShowAppearanceAnimation(float delay, float duration) {
  m_appearanceRoutine.Stop();
  m_appearanceRoutine = StartWhileActive(Appear(delay, duration));
}

engine::Task FlyItemToUI::Appear(float delay, float duration) {
  constexpr float kShortest = 0.001f;
  co_await engine::Seconds(delay);
  const float clipSeconds = m_Animator->GetFloat(FlyItemAnimatorKeys::AppearanceAnimDuration);
  // A one-second clip asked to last 0.5 plays at speed 2. The lower bound keeps a zero duration
  // from dividing by zero.
  m_Animator->SetFloat(FlyItemAnimatorKeys::AppearanceAnimSpeed, clipSeconds / std::max(duration, kShortest));
  m_Animator->SetTrigger(FlyItemAnimatorKeys::ShowItem);
}

void FlyItemToUI::ShowFlyAnimation(const engine::Camera& camera, engine::Vec3 finish, engine::Vec4 offsets, float delay,
                                   float duration, engine::Callback<FlyItemToUI&> onFinished) {
  m_flyRoutine.Stop();
  OnPrevFinished = std::move(onFinished);
  m_StartPosition = GetNode()->Position();
  m_FinishPosition = finish;
  const engine::Vec3 way = finish - m_StartPosition;
  m_OffsetPosition =
      m_StartPosition + way * 0.5f + RandomBend(engine::Normalized(way), camera.GetNode()->Forward(), offsets);
  m_flyRoutine = StartWhileActive(Fly(delay, duration));
}

engine::Task FlyItemToUI::Fly(float delay, float duration) {
  co_await engine::Seconds(delay);
  // The node may have moved during the delay, so the curve starts where it is now, while the
  // control point still comes from the earlier start.
  const engine::Vec3 first = GetNode()->Position();
  for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::Delta()) {
    GetNode()->SetPosition(
        VectorExtension::GetBezierCurvePoint(first, m_OffsetPosition, m_FinishPosition, elapsed / duration));
    co_await engine::NextFrame();
  }
  // The loop stops short of the end point, and a zero duration skips it, so the end is set
  // outright.
  GetNode()->SetPosition(m_FinishPosition);
  ReportFinished();
}

}  // namespace framework
