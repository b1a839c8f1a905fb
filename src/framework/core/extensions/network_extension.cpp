/*
 * Answers whether the probe page can be fetched, with one request that is given at most
 * `kRequestSeconds`.
 */
#include "framework/core/extensions/network_extension.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/platform/http.h"

namespace framework::NetworkExtension {

void CheckInternetConnection(const engine::Callback<bool>& callback) {
  const auto config = engine::Assets::Find<NetworkConfig>("NetworkConfig");
  // Here the callback runs before this function returns, so callers must be ready for an answer
  // inside the call.
  if (!config || config->probeUrl.empty()) return callback(false);
  engine::Http& http = engine::Global<engine::Http>();
  http.Get(config->probeUrl, {.seconds = kRequestSeconds})
      .Then(&http, [callback](const engine::HttpResponse& response) { callback(response.Succeeded()); });
}

}  // namespace framework::NetworkExtension
