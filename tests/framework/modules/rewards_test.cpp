#include "framework/modules/rewards/get_reward.h"
#include "framework/modules/rewards/rewards_resources_manager.h"
#include "framework/project_test.h"
#include "framework/storage/user.h"

namespace framework {
namespace {

using engine::Assets;

struct CrystalsReward : RewardConfig {
  std::shared_ptr<IItem> GetRewardItem() const override { return std::make_shared<CrystalsCurrency>(); }
};

class Rewards : public testing_support::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    Types().Add<CrystalsReward>();
    WriteContent("configs/gifts/coins50.json", R"({"$type": "CoinsRewardConfig", "m_value": 50})");
    WriteContent("configs/gifts/gem.json", R"({"$type": "CrystalsReward", "Id": "ruby"})");
    WriteContent("configs/gifts.json", R"({"$type": "RewardsResources", "m_rewardsResourcesGroups": [
        {"m_rewardResourcesDatas": [{"m_rewardIconSprite": "ui/logo"}, {"m_rewardConfig": "gifts/coins50", "m_rewardIconSprite": "ui/coin"}]},
        {"m_rewardResourcesDatas": [{"m_rewardConfig": "gifts/gem", "m_rewardIconSprite": "ui/glow", "m_rewardSmallIconSprite": "ui/sparkle"}]}]})");
    WriteContent("templates/pile.json", "{}");
    WriteContent("catalogue/gifts.json",
                 R"([{"key": "pile", "address": "Gifts/ui_Coins"}, {"key": "pile", "address": "Models/ruby.json"}])");
    Boot();
    catalogue = Assets::Load<RewardsResources>("gifts");
    manager = std::make_unique<RewardsResourcesManager>();
    manager->AddRewardsResources("empty", std::make_shared<RewardsResources>());
    manager->AddRewardsResources("gifts", catalogue);
  }
  void TearDown() override {
    catalogue = nullptr;
    manager = nullptr;
    ProjectTest::TearDown();
  }

  std::shared_ptr<RewardsResources> catalogue;
  std::unique_ptr<RewardsResourcesManager> manager;
};

TEST_F(Rewards, ConfigsAreFoundByNameAndIconsById) {
  EXPECT_EQ(manager->GetGiftConfig("gem")->Id, "ruby");
  EXPECT_EQ(manager->GetGiftConfig("ruby"), nullptr);
  EXPECT_EQ(manager->GetGiftConfig<CoinsRewardConfig>("gem"), nullptr);
  EXPECT_THAT(manager->GetGiftConfigs<CoinsRewardConfig>(),
              testing::ElementsAre(catalogue->GetRewardConfig("coins50")));
  EXPECT_EQ(manager->GetItemSmallIconSprite("ruby")->assetKey, "ui/sparkle");
  EXPECT_EQ(manager->GetItemSmallIconSprite("coins50")->assetKey, "ui/coin");
  EXPECT_EQ(manager->GetItemIconSprite("gem"), nullptr);

  manager->AddRewardsResources("gifts", catalogue);
  EXPECT_TRUE(manager->RemoveRewardsResources("gifts"));
  EXPECT_FALSE(manager->RemoveRewardsResources("gifts"));
  EXPECT_EQ(manager->GetGiftConfig("gem"), nullptr);
}

TEST_F(Rewards, ModelsAreLoadedByTheirAddresses) {
  EXPECT_EQ(manager->GetItemModelForUITemplatePath("Coins5"), "Gifts/ui_Coins5");
  EXPECT_EQ(catalogue->GetItemModelForUITemplatePath("bigcoin"), "Gifts/ui_bigcoin.json");
  EXPECT_EQ(manager->GetItemModelTemplate(" ").Result(), nullptr);
  EXPECT_THROW(manager->GetItemModelTemplate("ruby"), engine::EmptyReference);

  manager->Initialize(*Project().Resolve<AssetsProvider>());
  const auto forUi = manager->GetItemModelForUITemplate("coins50");
  const auto forWorld = catalogue->GetItemModelTemplate("ruby");
  Step();
  EXPECT_EQ(forUi.Result()->assetKey, "pile");
  EXPECT_EQ(forWorld.Result(), forUi.Result());
}

TEST_F(Rewards, APaidRewardIsSaved) {
  const auto user = Project().Resolve<User>();
  user->Load();
  user->SetCoinsCount(100);
  Spawn(R"({"components": {"GetReward": {}}})", &Project())
      ->Get<GetReward>()
      ->Apply(*manager->GetGiftConfig("coins50"), "shop");
  user->Load();
  EXPECT_EQ(user->CoinsCount(), 150);
}

}  // namespace
}  // namespace framework
