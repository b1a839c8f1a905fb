/*
 * Cuts an amount into shares, rents one pooled icon for each and joins their tweens into a single
 * flight. An icon pauses, bursts outwards, waits for its turn and moves to the target, where its
 * share is reported. The flight is tagged with this config, which is how stopping finds it.
 */
#include "framework/ui/coins/fly_multiple_item_logic.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace framework {
namespace {

constexpr float kBurstDelay = 0.03f;

/// Equal shares of two decimals; the last takes up what the rounding leaves.
std::vector<double> SplitIntoShares(double amount, int maxCount) {
  // At least one icon flies even for 0.5, and 3.7 gives three. Clamping before the cast keeps a
  // huge amount from overflowing the int.
  const int count = static_cast<int>(std::clamp<double>(std::trunc(amount), 1, maxCount));
  // 7.5 makes seven shares of 1.07, which is 7.49 in all, so the last one becomes 1.08.
  const double share = std::round(amount / count * 100) / 100;
  std::vector<double> shares(count, share);
  shares.back() += amount - share * count;
  return shares;
}

}  // namespace

void FlyMultipleItemLogic::Describe(engine::Fields& fields) {
  FlyItemLogic::Describe(fields);
  fields("m_maxItemsCount", m_maxItemsCount);
  fields("m_explosionRadius", m_explosionRadius);
  fields("m_minFlyInterval", m_minFlyInterval);
  fields("m_maxFlyInterval", m_maxFlyInterval);
  fields("m_waitTime", m_waitTime);
}

void FlyMultipleItemLogic::OnContentRead() {
  // The clamp in `SplitIntoShares` needs an upper bound that is not below its lower bound of 1.
  if (m_maxItemsCount < 1) throw engine::ContentError("m_maxItemsCount must be at least 1");
}

void FlyMultipleItemLogic::StartFlyItem(const FlyItemData& data, engine::Callback<double> onStepCompleted,
                                        engine::Callback<> onCompleted) {
  // The pool owns the flight, so that it ends with the icons.
  const engine::Sequence flight(data.Pool);
  float interval = 0;
  for (const double share : SplitIntoShares(data.ItemsCount, m_maxItemsCount)) {
    const engine::Ref<engine::RectTransform> item = data.Pool->Rent();
    // This has to come before `Fly`, which reads the icon's anchored position at once as the
    // centre of the burst.
    item->GetNode()->SetPosition(data.StartPosition);
    const engine::Vec2 scatter = engine::Vec2(engine::Random().OnUnitSphere()) * m_explosionRadius;
    // The gaps add up: with the default range the third icon waits between 0.15 and 0.24 seconds
    // after its burst.
    interval += engine::Random().Range(m_minFlyInterval, m_maxFlyInterval);
    flight.Join(Fly(*data.Pool, *item, scatter, interval, data.TargetPosition)
                    .Call([onStepCompleted, share] { onStepCompleted(share); })
                    .OnEnd([pool = data.Pool, item] { pool->Return(item); }));
  }
  flight.Tagged(this).OnComplete(onCompleted);
}

engine::Sequence FlyMultipleItemLogic::Fly(const engine::Object& owner, engine::RectTransform& item,
                                           engine::Vec2 scatter, float interval, engine::Vec3 target) const {
  namespace tween = engine::tween;
  const engine::Vec2 start = item.AnchoredPosition();
  const auto place = [item = engine::Ref(&item)](engine::Vec2 position) { item->SetAnchoredPosition(position); };
  engine::Node* node = item.GetNode();
  return engine::Sequence(&owner)
      .Wait(kBurstDelay)
      .Append(tween::Value(&owner, start, start + scatter, m_waitTime, place).Eased(engine::Ease::OutCirc))
      .Wait(interval)
      .Append(tween::Move(&owner, node, {target.x, target.y, node->Position().z}, m_flyTime).Eased(m_animType));
}

void FlyMultipleItemLogic::Stop() { engine::tween::KillAll(this); }

}  // namespace framework
