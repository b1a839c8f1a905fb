#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

/// Collects the log in place of standard error, and fails the test for every error line left when it is destroyed.
class LogWatch {
 public:
  LogWatch();
  ~LogWatch();

  /// The lines of that level since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
  std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
  std::vector<std::string> TakeInfos() { return std::exchange(infos, {}); }

 private:
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<std::string> infos;
  engine::LogListener listener;
};

}  // namespace testing_support
