#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error and tells every `LogListener`.
void Log(LogLevel level, std::string_view message);

// These take fmt's patterns, so "{0}" and "{}" both work.
template <class... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... args) {
  Log(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
  Log(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

/// Keeps lines off standard error, or lets them through again. Listeners hear them either way.
void MuteLog(bool muted);

/// Hears every line for as long as it exists. It needs no engine, so it also hears start-up and teardown.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend void Log(LogLevel, std::string_view);
  Callback callback;
};

/// Logs the exception being handled as an error. Call it only from a catch block.
void LogCurrentException();

/// Runs `work`; an exception ends only that call, and is logged. Returns whether it ran to its end.
template <class F>
bool Guarded(F&& work) {
  try {
    std::forward<F>(work)();
    return true;
  } catch (...) {
    LogCurrentException();
    return false;
  }
}

}  // namespace engine
