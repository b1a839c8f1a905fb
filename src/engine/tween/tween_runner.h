#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class TweenState;

/// The global that holds every live tween and advances them in the order they were made. Private to the tween system.
class TweenRunner : public Object {
 public:
  TweenRunner();

  /// A tween that is added during an update waits for the next one.
  void Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }
  void KillWhere(const std::function<bool(const TweenState&)>& matches);

 private:
  void OnFixedStep();
  void OnFrame();
  void ShowBetweenSteps();
  void ShowLastStep();
  void ShowFixedTweens(float lag);
  void RemoveSpent();
  template <class F>
  void ForEach(F visit);

  std::vector<std::shared_ptr<TweenState>> tweens;
  /// Empty except inside `RemoveSpent`; a field so that its memory is reused.
  std::vector<std::shared_ptr<TweenState>> spent;
};

}  // namespace engine
