#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/core/event.h"

namespace framework {

/// How long any of the framework's requests may take, in real seconds. Start-up waits for one of them.
inline constexpr float kRequestSeconds = 3;

/// The config "NetworkConfig".
class NetworkConfig final : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override { fields("probeUrl", probeUrl); }

  /// A public page that is always up. Empty means that no request is made, and the probe answers false.
  std::string probeUrl;
};

namespace NetworkExtension {

/// Fetches the probe page, and tells the callback whether that worked.
void CheckInternetConnection(const engine::Callback<bool>& callback);

}  // namespace NetworkExtension
}  // namespace framework
