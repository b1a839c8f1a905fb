/*
 * Ties each tunable field to its remote key and judges candidate values for them.
 */
#include "gameplay/util/custom_game_config.h"

#include "engine/assets/fields.h"

namespace gameplay {

void CustomGameConfig::Describe(engine::Fields& fields) {
  RemoteConfig::Describe(fields);
  fields("defeatType", defeatType, {.remote = "defeat_type"});
  fields("winReward", winReward, {.remote = "result_claim_reward"});
  fields("randomSkinCost", randomSkinCost, {.remote = "random_skin_cost"});
  fields("adsCoinsAdd", adsCoinsAdd, {.remote = "ads_coins_add"});
  fields("abilityAdsCoins", abilityAdsCoins, {.remote = "ability_ads_coins_add"});
  fields("eventWinReward", eventWinReward, {.remote = "event_claim_reward"});
}

std::string CustomGameConfig::RemoteProblem(const engine::Field& candidate) const {
  // Every field but the defeat type is an amount of coins.
  const int* amount = candidate.As<int>();
  // A candidate of -1 for `winReward` is refused, while 0 passes, and so does -1 for `defeatType`.
  // The test goes by exclusion: a new int field counts as an amount of coins unless its name is
  // added here.
  const bool isAmount = candidate.name != "defeatType";
  return isAmount && amount && *amount < 0 ? "an amount of coins cannot be negative" : "";
}

}  // namespace gameplay
