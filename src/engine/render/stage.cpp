/*
 * Does the Stage's work in the drawing phase. The constructor hooks two methods to Phase::Draw:
 * one compares the visibility of renderers that have handlers with what was last recorded, and the
 * other executes the cameras' command buffers in draw order.
 */
#include "engine/render/stage.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/renderer.h"

namespace engine {

Stage::Stage() {
  Engine::On(Phase::Draw).Add(this, &Stage::NoticeInvisible);
  Engine::On(Phase::Draw).Add(this, &Stage::RunCommandBuffers);
}

std::vector<Camera*> Stage::CamerasInDrawOrder() const {
  std::vector<Camera*> ordered(cameras.begin(), cameras.end());
  std::erase(ordered, nullptr);
  std::ranges::sort(ordered, {}, [](const Camera* camera) {
    // False sorts first, so cameras with a target texture come before those without. The id
    // settles equal depths.
    return std::tuple(!camera->targetTexture, camera->depth, camera->InstanceId());
  });
  return ordered;
}

void Stage::RunCommandBuffers() {
  for (const Camera* camera : CamerasInDrawOrder()) {
    for (const auto& buffer : camera->CommandBuffers()) buffer->Execute();
  }
}

void Stage::NoticeInvisible() {
  std::vector<Ref<Renderer>> lost;
  for (Renderer* renderer : renderers) {
    if (!renderer || !renderer->becameInvisible.HasHandlers()) continue;
    const bool visible = renderer->IsVisible();
    // Only a change from true to false counts: true, false, false is noticed once.
    if (std::exchange(renderer->wasVisible, visible) && !visible) lost.emplace_back(renderer);
  }
  // Raised after the loop, since a handler may change the list or destroy a renderer.
  for (const Ref<Renderer>& renderer : lost) {
    if (renderer) renderer->becameInvisible.Raise();
  }
}

}  // namespace engine
