#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "framework/core/analytics/analytics.h"
#include "framework/storage/items.h"

namespace framework {

/// Something the player can be given.
class RewardConfig : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override;
  /// An empty id is filled with the name.
  void OnContentRead() override;

  /// The name of its file, without the folders.
  std::string Name() const;
  void SetIdFromName();

  virtual std::string ToString() const;
  /// A new item each time.
  virtual std::shared_ptr<IItem> GetRewardItem() const = 0;
  virtual AnalyticsParameters GetAnalyticsParams() const { return {{"gift_id", Id}}; }

  std::string Id;
};

class CoinsRewardConfig final : public RewardConfig {
 public:
  void Describe(engine::Fields& fields) override;
  std::shared_ptr<IItem> GetRewardItem() const override { return std::make_shared<CoinsCurrency>(m_value); }

 private:
  double m_value = 0;
};

}  // namespace framework
