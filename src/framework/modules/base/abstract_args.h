#pragma once

#include <memory>
#include <typeinfo>

namespace framework {

/// The base of what a module is shown with.
struct AbstractArgs {
  virtual ~AbstractArgs() = default;
};

/// May be null. A module lets go of its arguments when it is hidden.
using ModuleArgs = std::shared_ptr<AbstractArgs>;

/// Null stays null; arguments of another class are a programming error, and throw.
template <class T>
std::shared_ptr<T> CastArgs(const ModuleArgs& args) {
  auto typed = std::dynamic_pointer_cast<T>(args);
  if (args && !typed) throw std::bad_cast();
  return typed;
}

}  // namespace framework
