#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace framework {

/// A config some of whose fields a remote service may replace. A field takes part by having a remote name:
///
///   fields("winReward", winReward, {.remote = "result_claim_reward"});
///
/// Its type decides how the text is parsed (see remote_field.h), and a range keeps out what the game cannot mean:
///
///   fields("itemSpawnChance", itemSpawnChance, {.remote = "item_spawn_start_chance", .min = 0, .max = 100});
///
/// Nobody is told of a change, so read such a field each time it is needed. The service finds configs by their files:
/// do not write one in place inside another.
class RemoteConfig : public engine::Config {
 public:
  /// Sets every field with that remote name. An unknown name changes nothing. A text that does not parse, holds a
  /// number beyond the range that the field declares, or that `RemoteProblem` refuses, changes nothing either, and is
  /// named in a warning: the values come from outside.
  void SetJsonToConfig(std::string_view fieldName, std::string_view value);
  /// One line for each remote field, for diagnostics.
  std::string GetConfigJson();

  /// Lets a config refuse a value that parsed but makes no sense. `candidate` is the field with the new value. Says
  /// why, to finish "the value is ignored: ...", or nothing to take the value.
  virtual std::string RemoteProblem(const engine::Field& /*candidate*/) const { return {}; }
};

namespace RemoteConfigExtensions {

void SetJson(RemoteConfig& record, std::string_view fieldName, std::string_view value);
/// The remote names, in field order, with their values as compact JSON. Throws if a name is used twice.
std::vector<std::pair<std::string, std::string>> GetRemappedData(RemoteConfig& record);

}  // namespace RemoteConfigExtensions
}  // namespace framework
