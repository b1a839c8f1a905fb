#pragma once

#include <string>

#include "engine/inject/container.h"
#include "framework/modules/geo/geo_data.h"

namespace framework {

class IpApiConfig final : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override { fields("m_url", URL); }

  /// The address of the privacy service. Empty means that no request is made.
  std::string URL;
};

/// Asks the privacy service where the device is, and keeps the last good answer.
class IpApiService final : public engine::Object {
 public:
  void Inject(engine::Container& container) override { m_config = container.Resolve<IpApiConfig>(); }

  bool HasInternet() const;
  /// Always calls back, within `kRequestSeconds`: with the new record or, after any failure, with the one it had.
  void GeoDataRequest(const engine::Callback<const GeoData&>& callback);
  const GeoData& GetGeoData() const { return geoData; }

 private:
  void ReadReply(const std::string& reply);

  engine::Ref<IpApiConfig> m_config;
  GeoData geoData;
};

}  // namespace framework
