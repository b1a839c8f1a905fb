#include "framework/storage/user.h"

#include "framework/project_test.h"
#include "framework/storage/custom_converter.h"

namespace framework {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kKey = "Modules.Core.Modules.Scripts.Model.User.User";

struct Hat : AbstractCurrency {
  explicit Hat(std::string id = "Cap") {
    SetId(std::move(id));
    SetEquipable(true);
  }
};
struct GoldCoins : CoinsCurrency {};

class UserTest : public testing_support::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    Types().AddStored<IItem, Hat>("Game.Hat, Game");
    Boot();
    user = Project().Resolve<User>();
  }

  bool Load() {
    bool loaded = false;
    const auto command = user->GetLoader();
    command->Then({&owner, [&](bool result) { loaded = result; }});
    command->Execute();
    return loaded;
  }

  engine::Ref<User> user;
};

TEST_F(UserTest, AFirstLoadWritesTheDefaultsAndTheWalletComesWithTheNextSave) {
  EXPECT_TRUE(Load());
  EXPECT_TRUE(user->JustCreate);
  EXPECT_THAT(Store().GetString(kKey), HasSubstr("\"Items\": [],"));
  user->SetCoinsCount(50);
  user->Save();
  user->SetCoinsCount(1);

  EXPECT_TRUE(Load());
  EXPECT_FALSE(user->JustCreate);
  EXPECT_EQ(user->Data().Items.size(), 1);
  EXPECT_EQ(user->CoinsCountReactive().Value(), 50);
}

TEST_F(UserTest, TheCoinsCanBeFollowedAcrossLoads) {
  Load();
  std::vector<double> seen;
  user->CoinsCountReactive().Subscribe(&owner, [&](double coins) { seen.push_back(coins); });
  user->AddItem(std::make_shared<CoinsCurrency>(50));
  user->Save();
  const auto oldWallet = user->GetItem<CoinsCurrency>();
  Load();
  oldWallet->SetValue(999);
  user->AddItem(std::make_shared<CoinsCurrency>(100));
  user->DecreaseItem(CoinsCurrency(150));
  EXPECT_THAT(seen, ElementsAre(0, 50, 150, 0));
}

TEST_F(UserTest, CoinsNeverGoBelowZeroWhileOtherItemsMay) {
  Load();
  const std::function<void()> roads[] = {
      [&] { user->SetCoinsCount(-5); },
      [&] { user->SetCoinsCount(std::nan("")); },
      [&] { user->AddItem(std::make_shared<CoinsCurrency>(-100000)); },
      [&] { user->DecreaseItem(CoinsCurrency(80)); },
  };
  for (const auto& road : roads) {
    user->SetCoinsCount(50);
    road();
    EXPECT_EQ(user->CoinsCount(), 0);
    EXPECT_EQ(user->CoinsCountReactive().Value(), 0);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("Coins cannot go below 0")));
  }
  user->DecreaseItem(CoinsCurrency(0));
  user->AddItem(std::make_shared<Hat>());
  Hat one;
  one.SetValue(1);
  user->DecreaseItem(one);
  EXPECT_EQ(user->GetItem("Cap")->Value(), -1);
  EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(UserTest, AnUnreadableRecordIsSetAsideAndChangesNothing) {
  for (const std::string text :
       {"{", "[]", " ", R"({"AttemptsCount": 5, "SoundEnabled": "yes"})", R"({"Items": [{"Id": "x"}]})",
        R"({"Items": [{"$type": "AudioManager"}]})", R"({"CurrentLevelNumber": 1e30})"}) {
    SCOPED_TRACE(text);
    Store().SetString(kKey, text);
    EXPECT_FALSE(Load());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::StartsWith("Error on load " + kKey + " by key '" + kKey + "': ")));
    EXPECT_EQ(user->Data().AttemptsCount, 0);
    user->SetCoinsCount(text.size());
    EXPECT_EQ(user->CoinsCountReactive().Value(), text.size());
    user->Save();
    EXPECT_EQ(Store().GetString(kKey + ".unreadable"), text);
  }
}

TEST_F(UserTest, NullAndANumberAreNoRecordsEither) {
  Store().SetString(kKey, "null");
  EXPECT_FALSE(Load());
  Store().SetInt(kKey, 42);
  EXPECT_FALSE(Load());
  EXPECT_EQ(Store().GetString(kKey + ".unreadable"), "42");
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));

  bool loaded = true;
  Project().Resolve<IStorage>()->Load(*user, "nothing").Subscribe(&owner, [&](bool result) { loaded = result; });
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(Store().HasKey("nothing.unreadable"));
}

TEST_F(UserTest, ASparseRecordKeepsItsDefaultsAndPassesOverWhatItDoesNotKnow) {
  Store().SetString(kKey, R"({"FailsCount": 9, "Later": 1, "Items": [null], "CurrentLevelIndex": {"Value": 4}})");
  EXPECT_TRUE(Load());
  EXPECT_EQ(user->Data().CurrentLevelIndex.Value(), 4);
  EXPECT_EQ(user->Data().AttemptsLevel, -1);
  EXPECT_EQ(user->Data().FailsCount, 0);
  EXPECT_EQ(user->GetItem("Coins"), user->Data().Items.front());
}

TEST_F(UserTest, LookupsByClassAreExact) {
  Load();
  const auto gold = std::make_shared<GoldCoins>();
  gold->SetId("Gold");
  user->Data().Items.insert(user->Data().Items.begin(), gold);
  user->SetCoinsCount(5);
  user->DecreaseItem(GoldCoins());
  EXPECT_EQ(gold->Value(), 0);
  EXPECT_EQ(user->GetItems<CoinsCurrency>().size(), 1);
  EXPECT_EQ(user->CoinsCount(), 5);
}

TEST_F(UserTest, EquippingSwapsItemsOfOneClassEvenAfterALoad) {
  Load();
  user->GetOrCreateItem<Hat>();
  user->Save();
  Load();
  std::vector<std::string> heard;
  user->EventItemEquiped.Add(&owner, [&](auto item) { heard.push_back("on " + item->Id()); });
  user->EventItemUnequiped.Add(&owner, [&](auto item) { heard.push_back("off " + item->Id()); });
  user->EventEquipedItemChanged.Add(&owner, [&](auto from, auto to) { heard.push_back(from->Id() + ">" + to->Id()); });

  user->AddItem(std::make_shared<Hat>("Crown"));
  user->EquipItem("Crown", false);
  user->EquipItem(" ");
  EXPECT_THAT(heard, ElementsAre("off Cap", "on Crown", "Cap>Crown", "on Crown"));
  EXPECT_FALSE(user->IsEquippedItem(Hat("Cap")));
  user->UnequipItem("Crown");
  EXPECT_EQ(user->GetEquippedItem(typeid(Hat)), nullptr);
}

TEST_F(UserTest, AttemptsStartOverOnAnotherLevelAndAreSaved) {
  Load();
  for (int level : {2, 2, 2, 3, 3}) {
    user->Data().CurrentLevelIndex.Set(level);
    user->IncAttemptsCount();
  }
  Load();
  EXPECT_EQ(user->Data().AttemptsLevel, 3);
  EXPECT_EQ(user->Data().AttemptsCount, 2);
}

TEST_F(UserTest, ATimedBonusSurvivesALoadAndEndsByItself) {
  Load();
  user->Data().SetBonusTime(300, 1);
  user->Data().SetBonusTime(150, 60);
  user->Save();
  EXPECT_THAT(Store().GetString(kKey), HasSubstr("\"EndTime\": 640290528600000000"));  // 2030-01-01 00:01:00
  Load();
  StepSeconds(2);
  EXPECT_TRUE(user->Data().IsBonusTimeActive.Value());
  EXPECT_EQ(user->Data().GetTotalBonusTime(10), 15);
  EXPECT_GT(user->Data().GetBonusTimeLeft(), 57s);

  wallTime += 1min;
  StepSeconds(1.1f);
  EXPECT_FALSE(user->Data().IsBonusTimeActive.Value());
  EXPECT_EQ(user->Data().GetTotalBonusTime(10), 10);

  // Had any check outlived the bonus, turning the clock back would revive it.
  wallTime -= 1min;
  StepSeconds(2);
  EXPECT_FALSE(user->Data().IsBonusTimeActive.Value());
}

/// A part of a record that lives in the project container.
struct BoundHat {
  engine::Ref<Hat> hat;
};

}  // namespace
}  // namespace framework

template <>
struct engine::Codec<framework::BoundHat> : PlainCopy<framework::BoundHat> {
  static void Read(const Reader& in, framework::BoundHat& value) {
    value.hat = framework::CustomConverter<framework::Hat>(ProjectContext::Instance().GetContainer()).Read(in);
  }
  static void Write(Writer&, const framework::BoundHat&) {}
};

namespace framework {
namespace {

TEST_F(UserTest, AConverterFillsTheContainersObjectIfThereIsOne) {
  BoundHat part;
  engine::FromJson(R"({"Value": 3})", part);
  EXPECT_FALSE(part.hat);
  Project().Bind<Hat>();
  engine::FromJson(R"({"Value": 3})", part);
  EXPECT_EQ(Project().Resolve<Hat>()->Value(), 3);
}

}  // namespace
}  // namespace framework
