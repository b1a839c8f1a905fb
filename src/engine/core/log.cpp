/*
 * Sends each line to standard error through one spdlog logger, unless muted, and then to the
 * listeners in the order they registered. Logger, listeners and mute flag share one state, made on
 * first use.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <vector>

namespace engine {
namespace {

struct LogState {
  LogState() { logger.set_pattern("[%l] %v"); }

  spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::vector<LogListener*> listeners;
  bool muted = false;
};

// The log is the one thing that outlives engines, since it has to report on their start and their end.
LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum SinkLevel(LogLevel level) {
  if (level == LogLevel::Error) return spdlog::level::err;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  LogState& state = State();
  if (!state.muted) state.logger.log(SinkLevel(level), message);
  // Goes by index and reads the size anew, because a callback may add a listener and so move the
  // vector's storage; the new one hears this line too.
  for (std::size_t i = 0; i < state.listeners.size(); ++i) state.listeners[i]->callback(level, message);
}

void MuteLog(bool muted) { State().muted = muted; }

// Calling `State` here completes the state before this constructor ends, so a static listener is
// destroyed before the list it erases itself from.
LogListener::LogListener(Callback callback) : callback(std::move(callback)) { State().listeners.push_back(this); }

LogListener::~LogListener() { std::erase(State().listeners, this); }

void LogCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    Log(LogLevel::Error, error.what());
  } catch (...) {
    Log(LogLevel::Error, "Unknown exception");
  }
}

}  // namespace engine
