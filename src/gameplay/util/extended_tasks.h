#pragma once

#include <stop_token>

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/task.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace gameplay {

/// The token that waits take when they are given none. Nothing cancels it.
struct CancellationSourceRoot {
  static std::stop_token Token() { return engine::Global<CancellationSourceRoot>().rootSource.get_token(); }

  std::stop_source rootSource;
};

namespace ExtendedTasks {

/// Ends when the operation is done or the token is cancelled; it looks at once and then every frame.
engine::Task WaitEngineOperation(std::shared_ptr<engine::SceneOperation> operation,
                                 std::stop_token token = CancellationSourceRoot::Token());

/// Runs the task and then the callback, unless the task fails or the engine is shutting down.
engine::Task ContinueWithCurrentContext(engine::Task task, engine::Callback<> callback);

/// Awaiting this resumes inside the call that completes the operation.
inline engine::Future<bool> GetAwaiter(const engine::SceneOperation& operation) { return operation.done; }

}  // namespace ExtendedTasks

namespace TweenTasks {

/// Gives the tween once it has completed or been killed. Cancelling kills it without its callbacks, and gives none.
engine::TaskOf<std::optional<engine::Tween>> AwaitTween(engine::Tween tween,
                                                        std::stop_token token = CancellationSourceRoot::Token());

}  // namespace TweenTasks
}  // namespace gameplay
