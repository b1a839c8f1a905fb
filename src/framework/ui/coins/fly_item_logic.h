#pragma once

#include "engine/assets/asset.h"
#include "engine/tween/ease.h"
#include "framework/ui/widgets/component_pool.h"

namespace framework {

struct FlyItemData {
  /// The amount to fly, not the number of icons.
  double ItemsCount = 0;
  /// Both in the world.
  engine::Vec3 TargetPosition;
  engine::Vec3 StartPosition;
  engine::Ref<TransformPool> Pool;
};

/// A way of flying an amount to a counter as icons.
class FlyItemLogic : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override {
    fields("m_flyTime", m_flyTime);
    fields("m_animType", m_animType);
  }

  /// `onStepCompleted` gets each icon's share of the amount as it lands; the shares add up to the amount.
  virtual void StartFlyItem(const FlyItemData& data, engine::Callback<double> onStepCompleted,
                            engine::Callback<> onCompleted) = 0;
  /// Ends every flight of this config, whoever started it, without reporting the rest.
  virtual void Stop() {}

 protected:
  float m_flyTime = 1.1f;
  engine::Ease m_animType = engine::Ease::OutSine;
};

}  // namespace framework
