/*
 * Log lines and recorded calls go into one list in the order they come, and are dropped while
 * `recording` is off.
 */
#include "engine/platform/outputs.h"

namespace engine {

Outputs::Outputs()
    : logListener([this](LogLevel level, std::string_view line) {
        if (recording) outputs.push_back({OutputKind::Log, std::string(line), {}, level});
      }) {}

void Outputs::Record(OutputKind kind, std::string name, Output::Values values) {
  if (recording) outputs.push_back({kind, std::move(name), std::move(values)});
}

}  // namespace engine
