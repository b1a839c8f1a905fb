#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace framework {

/// The keys under which an ad network knows the game in the two stores.
struct CrossPlatformKey {
  void Describe(engine::Fields& fields) {
    fields("m_androidKey", m_androidKey);
    fields("m_iosKey", m_iosKey);
  }

  const std::string& GetKey() const {
#ifdef __ANDROID__
    return m_androidKey;
#else
    return m_iosKey;
#endif
  }

  // Places for a network's adapter to compare keys; they accept anything.
  void Check(std::string_view /*android*/, std::string_view /*ios*/) const {}
  static void CheckKey(std::string_view /*configured*/, std::string_view /*expected*/, std::string_view /*name*/) {}

  std::string m_androidKey;
  std::string m_iosKey;
};

/// The ad networks that may attribute installs to their ads.
class SkAdNetworkIdentifiers final : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override { fields("Identifiers", Identifiers); }

  std::vector<std::string> Identifiers;
};

}  // namespace framework
