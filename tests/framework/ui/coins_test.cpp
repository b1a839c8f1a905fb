/*
 * Checks that the coin counter on the panel follows the wallet: coin by coin for an announced
 * gain, at once for other changes. The fixture opens the panel over a wallet of 50 coins,
 * announces gains with a signal and then changes the wallet, while the tests step frames and watch
 * the shown count. That count may lag behind the wallet during a flight but has to end on it.
 * Callbacks leave a note when they run, and TakeCalls collects these notes to show when an awaiter
 * was released.
 */
#include "engine/render/camera.h"
#include "framework/storage/user.h"
#include "framework/ui/coins/coins_panel.h"
#include "framework/ui/coins/fly_item_to_ui.h"
#include "framework/ui/panel_test.h"

namespace framework {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;

class CoinsTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    Boot();
    user = Resolve<User>();
    user->Load();
    // Set before the panel opens, so the counter starts at 50 and no coins fly for it.
    user->SetCoinsCount(50);
    source = Spawn(R"({"position": [100, 200, 0]})");
    panel = Open<CoinsPanel>(UIPanels::CoinsPanel);
  }

  void Announce(const std::string& name) { Resolve<engine::SignalBus>()->Fire(CoinsAwaiter{0, source, Note(name)}); }
  void Give(double coins) { user->SetCoinsCount(user->CoinsCount() + coins); }
  // The announcement has to come first: it is the waiting awaiter that turns the next gain into a
  // flight. A plain Give shows at once.
  void Pay(double coins) {
    Announce("landed");
    Give(coins);
  }
  std::vector<engine::Image*> FlyingCoins() const {
    // Coins that have landed stay under this node to be reused, but are no longer found here.
    return panel->GetNode()->Find("FlyingCoins")->GetAllInChildren<engine::Image>();
  }

  /// The steps by which the counter climbs over the next seconds.
  std::vector<double> WatchSteps() {
    std::vector<double> steps;
    for (int frame = 0; frame < 90; ++frame) {
      const double before = panel->ShowedCoins();
      Step();
      // Frames without a change are left out, and so are differences that are mere rounding.
      if (const double step = panel->ShowedCoins() - before; std::abs(step) > 1e-9) steps.push_back(step);
    }
    return steps;
  }

  engine::Ref<User> user;
  engine::Ref<engine::Node> source;
  engine::Ref<CoinsPanel> panel;
};

TEST_F(CoinsTest, AnAnnouncedGainIsCountedCoinByCoin) {
  // At most ten coins fly, so 100 is split into ten steps of 10. For 7.5 there are seven coins:
  // six of 1.07 make 6.42, and the last one carries the rest, 1.08. A gain below one still gets
  // one coin.
  const std::pair<double, std::vector<double>> cases[] = {
      {5, {1, 1, 1, 1, 1}},
      {100, std::vector<double>(10, 10)},
      {7.5, {1.07, 1.07, 1.07, 1.07, 1.07, 1.07, 1.08}},
      {0.5, {0.5}},
  };
  for (const auto& [amount, shares] : cases) {
    Pay(amount);
    EXPECT_EQ(FlyingCoins().size(), shares.size());
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(WatchSteps(), Pointwise(DoubleNear(1e-9), shares));
    EXPECT_THAT(TakeCalls(), ElementsAre("landed"));
    EXPECT_THAT(FlyingCoins(), IsEmpty());
  }
  // 50 + 5 + 100 + 7.5 + 0.5 = 163.
  EXPECT_THAT(Texts(), ElementsAre("163"));
  EXPECT_EQ(panel->GetNode()->Find("FlyingCoins")->ChildCount(), 11) << "the prototype, and ten coins that are reused";
}

TEST_F(CoinsTest, CoinsFlyFromTheTagToTheCounter) {
  Pay(3);
  const engine::Node* coin = FlyingCoins().at(0)->GetNode();
  EXPECT_LT(glm::distance(coin->Position(), source->Position()), 0.01f);
  const engine::Vec3 target = panel->TargetTag()->Position();
  // Stops at the first frame in which the counter has risen, so the first coin has to be at the
  // target just when it is counted.
  StepUntil([&] { return panel->ShowedCoins() > 50; });
  EXPECT_LT(glm::distance(coin->Position(), target), 0.01f);
}

TEST_F(CoinsTest, OtherChangesShowAtOnce) {
  Give(25);
  EXPECT_THAT(Texts(), ElementsAre("75"));
  // An announced loss starts no flight, but its awaiter is released at once, so nothing goes on
  // waiting for it.
  Pay(-15);
  EXPECT_THAT(Texts(), ElementsAre("60"));
  EXPECT_THAT(TakeCalls(), ElementsAre("landed"));
  EXPECT_THAT(FlyingCoins(), IsEmpty());
}

TEST_F(CoinsTest, EndsOnTheWalletWhateverHappensInFlight) {
  const std::function<void()> disturbances[] = {[&] { Give(7); }, [&] { Pay(33); }, [&] { Pay(-20); },
                                                [&] { user->SetCoinsCount(0); }};
  for (const auto& disturb : disturbances) {
    Pay(100);
    const double before = panel->ShowedCoins();
    // Waits until the first coins are counted, so the disturbance comes while others are still in
    // the air.
    StepUntil([&] { return panel->ShowedCoins() > before; });
    disturb();
    // With the wallet set to 0 in flight, coins not yet counted must not pull the shown count
    // below zero.
    EXPECT_GE(panel->ShowedCoins(), 0);
    StepSeconds(3);
    EXPECT_EQ(panel->ShowedCoins(), user->CoinsCount());
  }
}

TEST_F(CoinsTest, ASecondAwaiterReleasesTheFirst) {
  Announce("first");
  Announce("second");
  EXPECT_THAT(TakeCalls(), ElementsAre("first"));
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("Some awaiter not cleared")));

  // The place from which the coins would fly is gone before the gain arrives. The awaiter still
  // has to be released, and only once.
  source->DestroyImmediate();
  Give(5);
  StepSeconds(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("second"));
}

TEST_F(CoinsTest, HidingStopsTheFlightAndTheNextCounterStartsOnTheWallet) {
  Pay(100);
  ui->HidePanel(UIPanels::CoinsPanel);
  Step();
  EXPECT_THAT(FlyingCoins(), IsEmpty());
  StepSeconds(3);
  // Hiding the panel drops the flight together with its awaiter, so "landed" is never noted.
  EXPECT_THAT(TakeCalls(), IsEmpty());

  const auto data = std::make_shared<CoinsPanelData>();
  data->AnchorPosition = {-300, -400};
  panel = Open<CoinsPanel>(UIPanels::CoinsPanel, data);
  // The wallet got its 100 coins before the panel was hidden, so the new counter starts at 50 +
  // 100 = 150 and not where the old one stopped.
  EXPECT_THAT(Texts(), ElementsAre("150"));
  ui->UpdatePanel(UIPanels::CoinsPanel, std::make_shared<CoinsPanelData>());
  Step();
  // The update brought data without a position of its own; the counter stays where the data given
  // on opening put it.
  EXPECT_EQ(panel->GetNode()->Find("Counter")->Get<engine::RectTransform>()->AnchoredPosition(), data->AnchorPosition);
}

TEST_F(CoinsTest, ASingleItemFliesOnACurveAndReportsOnceEvenIfDestroyed) {
  const auto* camera = Spawn(R"({"components": {"Camera": {}}})")->Get<engine::Camera>();
  auto* item = Spawn(R"({"components": {"FlyItemToUI": {}}})")->Get<FlyItemToUI>();
  item->ShowFlyAnimation(*camera, {10, 0, 0}, {4, 0, 4, 0}, 0, 1, {owner, Note("arrived")});
  ASSERT_TRUE(StepUntil([&] { return item->GetNode()->Position().x >= 4.99f; }));
  // A straight flight to (10, 0, 0) would keep y at 0. Halfway, at x = 5, the item has to be about
  // 2 above that line.
  EXPECT_NEAR(item->GetNode()->Position().y, 2, 0.05f);
  StepSeconds(0.6f);
  EXPECT_EQ(item->GetNode()->Position(), engine::Vec3(10, 0, 0));

  item->ShowFlyAnimation(*camera, {}, {}, 0, 1, {owner, Note("cut short")});
  // Destroyed in flight, the item still has to report, since others may wait for it. The two
  // seconds after that would reveal a second report.
  item->GetNode()->Destroy();
  StepSeconds(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("arrived", "cut short"));
}

}  // namespace
}  // namespace framework
