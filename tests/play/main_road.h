#pragma once

#include <string>
#include <vector>

#include "play/play_test.h"

namespace testing_support {

/// A `PlayTest` that knows its way round the menu, and reads outputs as lines of text.
class MainRoadTest : public PlayTest {
 protected:
  using Lines = std::vector<std::string>;

  void LaunchToMenu() {
    Launch();
    ReachMenu();
  }
  /// Waits until the menu has come to rest over its level.
  void ReachMenu() {
    Until("playButton");
    Until("SettingsPanel");
    StepSeconds(0.5);
  }

  bool CanPress(const std::string& button) { return Do("until " + button + " 0")["reached"]; }

  /// The outputs of one kind since it was last taken, each as "name key=value ...", less the keys that are `ignored`.
  Lines TakeLines(const std::string& kind, const Lines& ignored = {}) {
    Lines lines;
    for (const Json& output : TakeOutputs(kind)) {
      std::string& line = lines.emplace_back(output["name"]);
      const Json values = output.value("values", Json::object());
      for (const auto& [key, value] : values.items()) {
        if (std::ranges::count(ignored, key) > 0 || value == "") continue;
        line += " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
      }
    }
    return lines;
  }
  /// What has been opened, as "+position", and closed, as "-position".
  Lines TakeAds() {
    Lines lines;
    for (const Json& ad : TakeOutputs("ad")) {
      const bool closed = ad.contains("values") && ad["values"].value("action", "") == "close";
      lines.push_back((closed ? "-" : "+") + ad["name"].get<std::string>());
    }
    return lines;
  }
};

}  // namespace testing_support
