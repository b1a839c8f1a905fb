/*
 * Fetches the geo record over HTTP and hands the caller the stored one, which is replaced only
 * after a reply has been read in full.
 */
#include "framework/modules/geo/ip_api_service.h"

#include "engine/core/global.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "framework/core/extensions/network_extension.h"

namespace framework {

bool IpApiService::HasInternet() const { return engine::Global<engine::Application>().networkReachable; }

void IpApiService::GeoDataRequest(const engine::Callback<const GeoData&>& callback) {
  // Calls back before returning, so callers must be ready for the answer inside their own call.
  if (m_config->URL.empty()) return callback(geoData);
  const auto request = engine::Global<engine::Http>().Get(m_config->URL, {.seconds = kRequestSeconds});
  request.Then(this, [this, callback](const engine::HttpResponse& response) {
    if (response.Succeeded()) ReadReply(response.body);
    callback(geoData);
  });
}

void IpApiService::ReadReply(const std::string& reply) {
  try {
    // Parsed into a local, so a reply that throws halfway leaves the stored record as it was. A
    // JSON null leaves it empty, and is ignored below.
    std::optional<GeoData> read;
    engine::FromJson(reply, read);
    if (!read) return;
    geoData = *read;
    geoData.IsInited = true;
  } catch (const engine::ContentError&) {
    // As routine as a failed request: a hotel's login page answers in the service's place, for one.
  }
}

}  // namespace framework
