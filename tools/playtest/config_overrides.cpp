/*
 * Puts the values of --remote and --geo into the game's configs before it boots. Each config asset
 * is loaded, and those of the two fitting kinds are changed in memory and kept.
 */
#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "framework/modules/geo/ip_api_service.h"
#include "framework/remote_config/remote_config.h"
#include "playtest/features.h"
#include "playtest/session.h"

namespace playtest {
namespace {

/// Holds the changed configs, which would otherwise be forgotten while the game is not using them.
struct ChangedConfigs {
  std::vector<std::shared_ptr<engine::Config>> configs;
};

void Override(const std::shared_ptr<engine::Config>& config, const Options& options) {
  if (auto* remote = dynamic_cast<framework::RemoteConfig*>(config.get())) {
    // Applied in the order of the command line, so a later value for the same name is set last.
    for (const auto& [name, text] : options.remote) remote->SetJsonToConfig(name, text);
  } else if (auto* geo = dynamic_cast<framework::IpApiConfig*>(config.get()); geo && !options.geo.empty()) {
    geo->URL = options.geo;
  } else {
    return;
  }
  // Reached only by the two kinds above; other configs are let go again.
  engine::Global<ChangedConfigs>().configs.push_back(config);
}

}  // namespace

void AddConfigOverrides(Session& session) {
  if (session.options.remote.empty() && session.options.geo.empty()) return;
  for (const std::string& key : engine::Assets::Keys("configs")) {
    Override(engine::Assets::Load<engine::Config>(key), session.options);
  }
}

}  // namespace playtest
