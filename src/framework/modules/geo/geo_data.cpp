/*
 * Maps the geo record's fields to the service's JSON keys, derives the EU flag from the country
 * code, and formats the record as one line of text.
 */
#include "framework/modules/geo/geo_data.h"

#include <algorithm>

namespace framework {

void GeoData::Describe(engine::Fields& fields) {
  fields("dialogType", DialogType);
  fields("minAge", MinAge);
  fields("country", Country);
}

// False while no country is known. The match is exact, so "DE" counts and "de" does not.
bool GeoData::InEu() const { return Country && std::ranges::count(EUROPEAN_CONTRIES, *Country) > 0; }

std::string GeoData::ToString() const {
  const auto flag = [](bool value) { return value ? "True" : "False"; };
  // Absent values print as nothing: without a country the line reads "Country= ".
  return fmt::format(
      "[PrivacyPoliceGeoData IsInited={} InEu={} InCn={} Country={} InCalifornia={} DialogType={} MinAge={}]",
      flag(IsInited), flag(InEu()), flag(InCn()), Country.value_or(""), flag(InCalifornia()), DialogType.value_or(""),
      MinAge.value_or(""));
}

}  // namespace framework
