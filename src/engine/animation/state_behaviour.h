#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace engine {

class Animator;

/// Where an animator is in one state.
struct StateInfo {
  std::string_view name;
  /// 0 on entering and 1 at the end of the clip; it goes on growing after that, whether the clip loops or not.
  float normalizedTime = 0;
};

/// Code that runs while an animator is in a state. A graph lists it by its registered class; every animator gets a
/// copy of its own, with the described fields filled in, which is injected when the animator is.
///
/// The calls come only from the animator's update. A state is always left before the next is entered, and an
/// animator that is destroyed does not leave its state.
class StateBehaviour : public Object {
 public:
  virtual void OnStateEnter(Animator&, const StateInfo&) {}
  /// In every update after the one that entered the state, including the one that leaves it.
  virtual void OnStateUpdate(Animator&, const StateInfo&) {}
  virtual void OnStateExit(Animator&, const StateInfo&) {}
};

}  // namespace engine
