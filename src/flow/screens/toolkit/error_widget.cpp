/*
 * Runs the toast: `Show` raises `OnStart`, sets the text and triggers the animation, rebuilds the
 * layouts over the next frames, and then schedules the end, which hides the background and raises
 * `OnEnd`.
 */
#include "flow/screens/toolkit/error_widget.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace flow {
namespace {

constexpr float kSeconds = 1.5f;
constexpr char kPlayShow[] = "play_show";

}  // namespace

void ErrorWidget::Describe(engine::Fields& fields) {
  fields("animator", animator);
  fields("errorText", errorText);
  fields("errorBG", errorBG);
  fields("updateRTs", updateRTs);
}

void ErrorWidget::OnWake() { errorBG->SetActive(false); }

engine::Task ErrorWidget::Show(std::string message) {
  OnStart.Raise();
  errorText->SetText(std::move(message));
  errorBG->SetActive(true);
  animator->SetTrigger(kPlayShow);
  for (const auto& rect : updateRTs) {
    co_await engine::NextFrame();
    engine::ForceRebuildLayout(*rect->GetNode());
  }
  // Scheduled after the rebuilds, so with three layouts the toast stays three frames longer than
  // `kSeconds`.
  engine::tween::After(this, kSeconds, [this] {
    errorBG->SetActive(false);
    OnEnd.Raise();
  });
}

}  // namespace flow
