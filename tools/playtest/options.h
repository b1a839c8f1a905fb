#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/scripted_host.h"

namespace playtest {

/// How a session starts: the command line, as a record.
struct Options {
  std::filesystem::path preferences;
  /// Takes the place of the installed content.
  std::filesystem::path content;
  /// Opened instead of the menu.
  std::string scene;
  std::uint64_t seed = 0;
  engine::Vec2i size{540, 960};
  engine::Drawing drawing = engine::Drawing::Never;
  engine::UtcTime clock = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
  std::string channel;
  std::string language = "English";
  /// Where the privacy lookup goes. Without it the network starts out unreachable.
  std::string geo;
  /// Remote values: names and texts, in the order given.
  std::vector<std::pair<std::string, std::string>> remote;

  // Only for tests: files that lie over the content, and further types or start-up hooks.
  std::filesystem::path extraContent;
  std::function<void(engine::Registry&)> registerTypes;
};

}  // namespace playtest
