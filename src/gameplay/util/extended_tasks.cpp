#include "gameplay/util/extended_tasks.h"

#include "engine/engine.h"

namespace gameplay {

engine::Task ExtendedTasks::WaitEngineOperation(std::shared_ptr<engine::SceneOperation> operation,
                                                std::stop_token token) {
  while (!operation->IsDone() && !token.stop_requested()) co_await engine::NextFrame();
}

engine::Task ExtendedTasks::ContinueWithCurrentContext(engine::Task task, engine::Callback<> callback) {
  co_await std::move(task);
  if (engine::Engine::IsRunning()) callback();
}

engine::TaskOf<std::optional<engine::Tween>> TweenTasks::AwaitTween(engine::Tween tween, std::stop_token token) {
  // Killing resumes this task, which ends the callback: `OnEnd` hands back a handle that outlives it.
  const std::stop_callback onCancel(token, [&tween] { tween.OnEnd({}).Kill(); });
  co_await tween;
  if (token.stop_requested()) co_return std::nullopt;
  co_return tween;
}

}  // namespace gameplay
