#pragma once

#include "framework/remote_config/remote_config.h"

namespace gameplay {

/// The game's remotely tunable rules and prices. Amounts are coins.
class CustomGameConfig final : public framework::RemoteConfig {
 public:
  /// The `defeatType` at which a defeat sends the player back to the first room.
  static constexpr int kDefeatResetsRooms = 1;

  void Describe(engine::Fields& fields) override;
  /// Refuses a negative amount: a price below 0 would pay the player, and a reward below 0 would take coins away.
  std::string RemoteProblem(const engine::Field& candidate) const override;

  int GetClaimReward(bool isEvent) const { return isEvent ? eventWinReward : winReward; }

  /// 0 shows the first defeat panel, any other value the second.
  int defeatType = 0;
  int winReward = 500;
  int randomSkinCost = 2000;
  /// For an ad in the skin shop, and for one in the ability shop.
  int adsCoinsAdd = 500;
  int abilityAdsCoins = 300;
  int eventWinReward = 500;
};

}  // namespace gameplay
