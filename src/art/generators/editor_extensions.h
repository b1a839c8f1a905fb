#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace art {

/// The base by which an editing tool can tell the components that it has extra controls for.
class ExtendedBehaviour : public engine::Component {};

/// Names the method that an editing tool should call when it has changed a field.
struct PropertyChangeObserverAttribute {
  explicit PropertyChangeObserverAttribute(std::string changeCallbackMethodName)
      : ChangeCallbackMethodName(std::move(changeCallbackMethodName)) {}

  std::string ChangeCallbackMethodName;
};

}  // namespace art
