/*
 * Runs a cutscene stage whose camera draws into a texture handed in from outside, and restarts its
 * animator on a timer while shown.
 */
#include "event/ui/menu/cutscene_preview.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace event {

void CutscenePreview::Describe(engine::Fields& fields) {
  fields("targetAnimator", targetAnimator);
  fields("repeatDelay", repeatDelay);
  fields("targetCamera", targetCamera);
}

void CutscenePreview::SetRenderTexture(std::shared_ptr<engine::RenderTexture> texture) {
  targetCamera->targetTexture = std::move(texture);
}

void CutscenePreview::Show() {
  GetNode()->SetActive(true);
  // The node is activated first because the loop runs only on an active one.
  StartWhileActive(Repeat());
}

void CutscenePreview::Hide() { GetNode()->SetActive(false); }

engine::Task CutscenePreview::Repeat() {
  while (IsEnabled()) {
    // Waiting comes before the rebind, so the first run is not cut short: with a delay of 10 the
    // restarts come at about 10, 20 and 30.
    co_await engine::Seconds(repeatDelay);
    targetAnimator->Rebind();
  }
}

}  // namespace event
