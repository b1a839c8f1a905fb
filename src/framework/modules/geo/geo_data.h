#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"

namespace framework {

/// Where the privacy service says the device is, and what that region asks for. `Describe` reads its reply.
struct GeoData {
  static constexpr std::array<std::string_view, 28> EUROPEAN_CONTRIES = {
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
      "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

  void Describe(engine::Fields& fields);

  bool InEu() const;
  bool InCn() const { return Country == "CN"; }
  bool InCalifornia() const { return DialogType == "ccpa"; }
  std::string ToString() const;

  /// A reply has been read.
  bool IsInited = false;
  std::optional<std::string> DialogType;
  std::optional<std::string> MinAge;
  std::optional<std::string> Country;
};

}  // namespace framework
