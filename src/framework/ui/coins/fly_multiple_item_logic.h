#pragma once

#include "engine/tween/tween.h"
#include "framework/ui/coins/fly_item_logic.h"

namespace framework {

/// Bursts a handful of icons out of the start, and then sends them to the target one after another.
class FlyMultipleItemLogic final : public FlyItemLogic {
 public:
  void Describe(engine::Fields& fields) override;
  void OnContentRead() override;
  void StartFlyItem(const FlyItemData& data, engine::Callback<double> onStepCompleted,
                    engine::Callback<> onCompleted) override;
  void Stop() override;

 private:
  engine::Sequence Fly(const engine::Object& owner, engine::RectTransform& item, engine::Vec2 scatter, float interval,
                       engine::Vec3 target) const;

  int m_maxItemsCount = 10;
  /// In canvas units.
  engine::Vec2 m_explosionRadius{200, 200};
  /// Seconds between one icon setting off and the next.
  float m_minFlyInterval = 0.05f;
  float m_maxFlyInterval = 0.08f;
  /// How long the burst takes.
  float m_waitTime = 0.4f;
};

}  // namespace framework
