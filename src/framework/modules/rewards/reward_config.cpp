/*
 * Gives rewards an id and a printable form; a config read without an id takes its name.
 */
#include "framework/modules/rewards/reward_config.h"

#include "framework/core/util/field_marks.h"

namespace framework {

void RewardConfig::Describe(engine::Fields& fields) { fields("Id", Id, RewardIdAttribute); }

void RewardConfig::OnContentRead() {
  if (Id.empty()) Id = Name();
}

// For "gifts/coin_10" this gives "coin_10". Without a slash, npos + 1 wraps to 0 and the whole key
// is kept.
std::string RewardConfig::Name() const { return assetKey.substr(assetKey.rfind('/') + 1); }

void RewardConfig::SetIdFromName() {
  engine::LogInfo("SetIdFromName {}", ToString());
  Id = Name();
}

std::string RewardConfig::ToString() const { return fmt::format("[{0}: {1}]", ClassName(), engine::ToJson(*this)); }

void CoinsRewardConfig::Describe(engine::Fields& fields) {
  RewardConfig::Describe(fields);
  fields("m_value", m_value);
}

}  // namespace framework
