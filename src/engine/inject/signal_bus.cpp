/*
 * Looks a signal's channel up by type, on this bus first and then up through its parents, so the
 * nearest declaration is the one found.
 */
#include "engine/inject/signal_bus.h"

#include "engine/core/format.h"

namespace engine {

void* SignalBus::Find(const std::type_info& signal) const {
  if (const auto found = channels.find(signal); found != channels.end()) return found->second.get();
  return parent ? parent->Find(signal) : nullptr;
}

void* SignalBus::Require(const std::type_info& signal) const {
  if (void* channel = Find(signal)) return channel;
  throw std::logic_error("The signal " + engine::ClassName(signal) + " is not declared");
}

}  // namespace engine
