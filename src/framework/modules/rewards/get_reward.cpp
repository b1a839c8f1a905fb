/*
 * Turns a reward config into a new item for the injected user, then saves the user; Inject must
 * run before Apply.
 */
#include "framework/modules/rewards/get_reward.h"

#include "framework/modules/rewards/reward_config.h"
#include "framework/storage/user.h"

namespace framework {

void GetReward::Inject(engine::Container& container) {
  user = container.Resolve<User>();
  Analytics = container.Resolve<IAnalytics>();
}

void GetReward::Apply(const RewardConfig& config) {
  user->AddItem(config.GetRewardItem());
  user->Save();
}

}  // namespace framework
