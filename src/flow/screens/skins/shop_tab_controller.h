#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace flow {

/// One of the shop's two tabs. The open one moves in front of the sheet of tiles, the other behind it.
class ShopTabController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void SetActive(bool open);

  engine::Event<> OnClicked;

 private:
  void OnWake() override { button->clicked.Add(this, &ShopTabController::ProcessClick); }
  void ProcessClick();

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Node> tab;
  engine::Ref<engine::Node> activeTabRoot;
  engine::Ref<engine::Node> inactiveTabRoot;
  engine::Ref<engine::Image> categoryIcon;
  engine::Ref<engine::Image> backImage;
  engine::Ref<engine::Text> categoryText;
  engine::Color activeColor;
  engine::Color inactiveColor;
  std::shared_ptr<engine::Sprite> activeSprite;
  std::shared_ptr<engine::Sprite> inactiveSprite;
};

}  // namespace flow
