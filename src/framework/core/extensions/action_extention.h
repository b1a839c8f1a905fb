#pragma once

#include <utility>

namespace framework::ActionExtention {

/// Calls a function or a callback unless it is empty.
template <class Action, class... Args>
void SafeInvoke(const Action& action, Args&&... args) {
  if (action) action(std::forward<Args>(args)...);
}

}  // namespace framework::ActionExtention
