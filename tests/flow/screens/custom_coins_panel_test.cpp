/*
 * Sends coins flying to the counter and changes the wallet on the way, to check that the counter
 * ends on the wallet's balance and not on the amount that flew.
 */
#include "flow/screens/toolkit/custom_coins_panel.h"

#include "engine/inject/container.h"
#include "engine/scene/scene.h"
#include "framework/storage/user.h"
#include "gameplay/signals/custom_coins_awaiter.h"
#include "play/main_road.h"

namespace flow {
namespace {

using CustomCoinsPanelTest = testing_support::MainRoadTest;

TEST_F(CustomCoinsPanelTest, CoinsFlyFromAPointAndTheCounterEndsOnTheWalletWhateverIsSpentMeanwhile) {
  LaunchToMenu();
  const engine::Ref panel = engine::Scenes::Get<CustomCoinsPanel>();
  engine::Container& services = engine::Scenes::Active().GetContainer();
  const auto user = services.Resolve<framework::User>();
  const engine::Vec3 start(60, 100, 0);
  int landed = 0;
  services.Resolve<engine::SignalBus>()->Fire(
      gameplay::CustomCoinsAwaiter(300, start, panel->TargetTag(), {panel.Get(), [&] { ++landed; }}));
  user->SetCoinsCount(300);
  Step(3);

  std::vector<float> distances;
  for (const engine::Node* coin : panel->GetNode()->Find("FlyingCoins")->Children()) {
    if (coin->IsActive()) distances.push_back(glm::distance(coin->Position(), start));
  }
  // Each passes on an empty list, so the list must also hold something. Three frames in, the coins
  // are still near their start.
  EXPECT_THAT(distances, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Lt(200))));
  EXPECT_EQ(panel->ShowedCoins(), 0);

  // 120 coins are spent in flight, so the counter has to end on 180 though 300 were sent.
  user->SetCoinsCount(180);
  StepSeconds(4);
  EXPECT_THAT(Texts(), testing::Contains("180"));
  EXPECT_EQ(landed, 1);
}

}  // namespace
}  // namespace flow
