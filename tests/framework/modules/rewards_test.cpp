/*
 * Looks up reward configs, icons and models through a manager that searches several catalogues,
 * and pays out a reward. Model loads are awaited by small coroutine objects, so a test can start
 * several, step the engine and then read each outcome. The gifts catalogue is built so that names,
 * ids and addresses differ, which shows which of them a lookup uses.
 */
#include "framework/modules/rewards/get_reward.h"
#include "framework/modules/rewards/rewards_resources_manager.h"
#include "framework/project_test.h"
#include "framework/storage/user.h"

namespace framework {
namespace {

using engine::Assets;

// A second kind of reward, so that lookups by type have something to leave out.
struct CrystalsReward : RewardConfig {
  std::shared_ptr<IItem> GetRewardItem() const override { return std::make_shared<CrystalsCurrency>(); }
};

/// Awaits a model as a routine of a screen would, and keeps what came of it.
struct ModelAwaiter : engine::Object {
  // done is set on both paths. A null model with an empty failure therefore means a load that
  // ended without a result, not one still running.
  engine::Task Await(RewardLookup::TemplateLoading loading) {
    try {
      model = co_await loading;
    } catch (const std::exception& error) {
      failure = error.what();
    }
    done = true;
  }

  std::shared_ptr<engine::Template> model;
  std::string failure;
  bool done = false;
};

class Rewards : public testing_support::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    Types().Add<CrystalsReward>();
    WriteContent("configs/gifts/coins50.json", R"({"$type": "CoinsRewardConfig", "m_value": 50})");
    // The config's name, gem, and its Id, ruby, differ on purpose: configs answer to the first and
    // icons to the second.
    WriteContent("configs/gifts/gem.json", R"({"$type": "CrystalsReward", "Id": "ruby"})");
    // The first entry has an icon but no config, and lookups have to pass over it. coins50 has no
    // small icon, while ruby has one.
    WriteContent("configs/gifts.json", R"({"$type": "RewardsResources", "m_rewardsResourcesGroups": [
        {"m_rewardResourcesDatas": [{"m_rewardIconSprite": "ui/logo"}, {"m_rewardConfig": "gifts/coins50", "m_rewardIconSprite": "ui/coin"}]},
        {"m_rewardResourcesDatas": [{"m_rewardConfig": "gifts/gem", "m_rewardIconSprite": "ui/glow", "m_rewardSmallIconSprite": "ui/sparkle"}]}]})");
    WriteContent("templates/pile.json", "{}");
    // Both addresses lead to the one template, pile.
    WriteContent("catalogue/gifts.json",
                 R"([{"key": "pile", "address": "Gifts/ui_Coins"}, {"key": "pile", "address": "Models/ruby.json"}])");
    Boot();
    catalogue = Assets::Load<RewardsResources>("gifts");
    manager = std::make_unique<RewardsResourcesManager>();
    // Added first, so a lookup has to go on past a catalogue that holds nothing.
    manager->AddRewardsResources("empty", std::make_shared<RewardsResources>());
    manager->AddRewardsResources("gifts", catalogue);
  }
  void TearDown() override {
    // Everything held from the engine is let go before the base class tears down, beginning with
    // the coroutines that may still be waiting for a load.
    awaiters.clear();
    catalogue = nullptr;
    manager = nullptr;
    ProjectTest::TearDown();
  }

  const ModelAwaiter& Await(RewardLookup::TemplateLoading loading) {
    // Each awaiter has its own allocation, so the references handed out stay valid when the vector
    // grows.
    ModelAwaiter& awaiter = *awaiters.emplace_back(std::make_unique<ModelAwaiter>());
    awaiter.Start(awaiter.Await(std::move(loading)));
    return awaiter;
  }

  std::shared_ptr<RewardsResources> catalogue;
  std::unique_ptr<RewardsResourcesManager> manager;
  std::vector<std::unique_ptr<ModelAwaiter>> awaiters;
};

TEST_F(Rewards, ConfigsAreFoundByNameAndIconsById) {
  EXPECT_EQ(manager->GetGiftConfig("gem")->Id, "ruby");
  EXPECT_EQ(manager->GetGiftConfig("ruby"), nullptr);
  EXPECT_EQ(manager->GetGiftConfig<CoinsRewardConfig>("gem"), nullptr);
  EXPECT_THAT(manager->GetGiftConfigs<CoinsRewardConfig>(),
              testing::ElementsAre(catalogue->GetRewardConfig("coins50")));
  EXPECT_EQ(manager->GetItemSmallIconSprite("ruby")->assetKey, "ui/sparkle");
  // Without a small icon, the normal one is given instead.
  EXPECT_EQ(manager->GetItemSmallIconSprite("coins50")->assetKey, "ui/coin");
  EXPECT_EQ(manager->GetItemIconSprite("gem"), nullptr);

  // Adding the same name again makes no second entry: one removal is enough, and the next answers
  // false.
  manager->AddRewardsResources("gifts", catalogue);
  EXPECT_TRUE(manager->RemoveRewardsResources("gifts"));
  EXPECT_FALSE(manager->RemoveRewardsResources("gifts"));
  EXPECT_EQ(manager->GetGiftConfig("gem"), nullptr);
}

TEST_F(Rewards, ModelsAreLoadedByTheirAddressesAndAFailedLoadFailsWithItsReason) {
  EXPECT_EQ(manager->GetItemModelForUITemplatePath("Coins5"), "Gifts/ui_Coins5");
  EXPECT_EQ(catalogue->GetItemModelForUITemplatePath("bigcoin"), "Gifts/ui_bigcoin.json");
  // A blank id is no error: the load ends with neither a model nor a failure.
  const ModelAwaiter& blank = Await(manager->GetItemModelTemplate(" "));
  // Asked before Initialize has supplied the assets provider, so the load fails through the
  // awaiting coroutine with a message that names the omitted call.
  const ModelAwaiter& uninitialized = Await(manager->GetItemModelTemplate("ruby"));
  Step(2);
  EXPECT_TRUE(blank.done && !blank.model && blank.failure.empty());
  EXPECT_TRUE(uninitialized.done && !uninitialized.model);
  EXPECT_THAT(uninitialized.failure, testing::HasSubstr("Initialize"));

  manager->Initialize(*Project().Resolve<AssetsProvider>());
  const ModelAwaiter& forUi = Await(manager->GetItemModelForUITemplate("coins50"));
  const ModelAwaiter& forWorld = Await(catalogue->GetItemModelTemplate("ruby"));
  const ModelAwaiter& missing = Await(manager->GetItemModelTemplate("emerald"));
  const ModelAwaiter& missingForUi = Await(catalogue->GetItemModelForUITemplate("emerald"));
  Step(2);
  ASSERT_TRUE(forUi.model);
  EXPECT_EQ(forUi.model->assetKey, "pile");
  // The UI and world addresses share a key, so both loads give the same template object.
  EXPECT_EQ(forWorld.model, forUi.model);
  EXPECT_TRUE(missing.done && !missing.model);
  EXPECT_THAT(missing.failure, testing::HasSubstr("\"Models/emerald\""));
  EXPECT_THAT(missingForUi.failure, testing::HasSubstr("\"Gifts/ui_emerald.json\""));
}

TEST_F(Rewards, APaidRewardIsSaved) {
  const auto user = Project().Resolve<User>();
  user->Load();
  user->SetCoinsCount(100);
  Spawn(R"({"components": {"GetReward": {}}})", &Project())
      ->Get<GetReward>()
      ->Apply(*manager->GetGiftConfig("coins50"), "shop");
  // Reading the record back from storage shows that the payment was saved: 100 coins plus the
  // reward's 50 make 150.
  user->Load();
  EXPECT_EQ(user->CoinsCount(), 150);
}

}  // namespace
}  // namespace framework
