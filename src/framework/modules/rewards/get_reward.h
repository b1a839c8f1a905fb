#pragma once

#include <string>

#include "engine/scene/component.h"

namespace framework {

class IAnalytics;
class RewardConfig;
class User;

/// Pays rewards to the user.
class GetReward : public engine::Component {
 public:
  void Inject(engine::Container& container) override;

  /// Adds the reward's item, equips it if it can be, and saves.
  virtual void Apply(const RewardConfig& config);
  /// The same. No analytics event is sent for `placement`: a class that wants one overrides this.
  virtual void Apply(const RewardConfig& config, const std::string& /*placement*/) { Apply(config); }

 protected:
  engine::Ref<User> user;
  engine::Ref<IAnalytics> Analytics;
};

}  // namespace framework
