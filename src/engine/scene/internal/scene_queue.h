#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/scene.h"

namespace engine {

/// The scene loads and unloads that have been asked for and not yet carried out.
class SceneQueue {
 public:
  /// `work` says whether it succeeded.
  std::shared_ptr<SceneOperation> Add(std::function<bool(SceneOperation&)> work);
  void BeginFrame() { due = waiting.size(); }
  /// Carries out, in order, those that were waiting when the frame began.
  void Run();
  void Clear() { waiting.clear(); }

  Event<Scene&, LoadSceneMode> loaded;

 private:
  struct Waiting {
    std::shared_ptr<SceneOperation> operation;
    std::function<bool(SceneOperation&)> work;
  };

  std::deque<Waiting> waiting;
  std::size_t due = 0;
};

}  // namespace engine
