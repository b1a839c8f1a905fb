#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace flow {
class ButtonWidget;
}

namespace gameplay {
class AbilityAsset;
struct CostData;
}  // namespace gameplay

namespace event {

/// One card of the ability shop. It reports presses; the panel takes the payment.
class AbilityShopItem final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// A card that is to go for a video keeps its own price when no video is ready.
  void Init(std::shared_ptr<gameplay::AbilityAsset> ability, bool byRewarded);
  /// Uses the ability and takes the card off the shelf.
  void SoldOut();

  const gameplay::AbilityAsset& TargetAbility() const { return *targetAbility; }
  const gameplay::CostData& CostData() const;
  /// Whether it costs a video: as this visit's offer, or because that is the ability's price.
  bool ByRewarded() const { return byRewarded; }
  bool IsOnOffer() const { return interactable; }

  engine::Event<AbilityShopItem&> OnBuyClicked;

 private:
  void OnWake() override;
  void OnBuyClick();
  void ShowAbility();

  engine::Ref<flow::ButtonWidget> adsButton;
  engine::Ref<flow::ButtonWidget> buyButton;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Image> backImage;
  engine::Ref<engine::Image> headerImage;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Animator> targetAnimator;

  std::shared_ptr<gameplay::AbilityAsset> targetAbility;
  bool interactable = false;
  bool byRewarded = false;
};

}  // namespace event
