#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/log.h"

namespace engine {

enum class OutputKind { Log, Analytics, Statistic, Ad, Sound, Haptic };

/// Something that has left the game.
struct Output {
  using Value = std::variant<bool, std::int64_t, double, std::string>;
  using Values = std::map<std::string, Value>;

  OutputKind kind = OutputKind::Log;
  /// The event, ad position, clip, strength of pulse, or line of the log.
  std::string name;
  Values values = {};
  /// Only for lines of the log.
  LogLevel level = LogLevel::Info;
};

/// The record of all that leaves the game, for tests and tools to read: `Global<Outputs>()`. The log, sound and
/// haptics report here by themselves; whatever stands in for an outside service calls `Record`.
class Outputs {
 public:
  Outputs();

  void Record(OutputKind kind, std::string name, Output::Values values = {});
  /// Everything since the last call, in order.
  std::vector<Output> Take() { return std::exchange(outputs, {}); }

  /// A host under which nobody calls `Take` switches this off.
  bool recording = true;

 private:
  std::vector<Output> outputs;
  LogListener logListener;
};

}  // namespace engine
