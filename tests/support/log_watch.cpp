/*
 * Sorts log lines into lists by level while the log is muted, and turns error lines that no test
 * took into failures at destruction.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

namespace testing_support {

LogWatch::LogWatch()
    : listener([this](engine::LogLevel level, std::string_view line) {
        (level == engine::LogLevel::Error     ? errors
         : level == engine::LogLevel::Warning ? warnings
                                              : infos)
            .emplace_back(line);
      }) {
  engine::MuteLog(true);
}

LogWatch::~LogWatch() {
  constexpr std::size_t kMostShown = 10;
  // At most ten are reported: 25 left over give 10 failures.
  for (std::size_t i = 0; i < std::min(errors.size(), kMostShown); ++i) {
    ADD_FAILURE() << "Unexpected error line: " << errors[i];
  }
  engine::MuteLog(false);
}

}  // namespace testing_support
