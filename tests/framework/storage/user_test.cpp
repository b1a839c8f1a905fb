/*
 * Checks how the player's record, a JSON text under one key of the preferences, is loaded,
 * repaired and saved, and how the coins and items in it behave. A typical test puts a text under
 * the key, runs the loader, and then compares the model in memory, the stored text and the log.
 * DamagedUserTest works one level lower: it writes the preferences file and its previous copy to
 * disk and reopens the store, as a new start would. Taking log messages also removes them, so each
 * step of a loop counts its own.
 */
#include "framework/storage/user.h"

#include <nlohmann/json.hpp>

#include "framework/project_test.h"
#include "framework/storage/custom_converter.h"
#include "support/files.h"

namespace framework {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The key is also the beginning of the log messages and of the keys under which damaged texts are
// kept.
const std::string kKey = "Modules.Core.Modules.Scripts.Model.User.User";

// An item class that can be equipped. The default id lets the class be created without arguments,
// as GetOrCreateItem<Hat> does below.
struct Hat : AbstractCurrency {
  explicit Hat(std::string id = "Cap") {
    SetId(std::move(id));
    SetEquipable(true);
  }
};
// Derives from the coins class without being it, to show whether a lookup by class also takes
// subclasses.
struct GoldCoins : CoinsCurrency {};

class UserTest : public testing_support::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // The stored name is what a saved item carries as its "$type"; without it a load could not
    // turn the text back into a Hat.
    Types().AddStored<IItem, Hat>("Game.Hat, Game");
    Boot();
    user = Project().Resolve<User>();
  }

  // Gives the result of the loader. No frames are run here, so a command that had not finished
  // when Execute returns would count as a failure.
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
  // This change is not saved, so the next load has to bring back 50, not 1.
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
  // A load puts a new wallet object in place of this one. The 999 written to the old object must
  // not reach the subscriber, who stays with the user across loads.
  const auto oldWallet = user->GetItem<CoinsCurrency>();
  Load();
  oldWallet->SetValue(999);
  user->AddItem(std::make_shared<CoinsCurrency>(100));
  user->DecreaseItem(CoinsCurrency(150));
  // 0 comes at once on subscribing, then 0 + 50 = 50, 50 + 100 = 150 and 150 - 150 = 0. The load
  // in between brings 50 again, which is no change and is not reported.
  EXPECT_THAT(seen, ElementsAre(0, 50, 150, 0));
}

TEST_F(UserTest, CoinsNeverGoBelowZeroWhileOtherItemsMay) {
  Load();
  // Each way starts from 50 coins and would end below zero or at no number at all: the last one
  // gives 50 - 80 = -30. All have to end at exactly 0, in the wallet and in its reactive value,
  // with one warning.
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
  // Taking 0 from an empty wallet stays at 0 and must not warn; the check for warnings at the end
  // covers this.
  user->DecreaseItem(CoinsCurrency(0));
  user->AddItem(std::make_shared<Hat>());
  Hat one;
  one.SetValue(1);
  // The hat starts at 0, so 0 - 1 = -1. The limit at zero belongs to the coins, and the negative
  // count has to survive a save and a load as well.
  user->DecreaseItem(one);
  EXPECT_EQ(user->GetItem("Cap")->Value(), -1);
  user->Save();
  Load();
  EXPECT_EQ(user->GetItem("Cap")->Value(), -1);
  EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
}

/// Where the n-th distinct damage to the user record is kept, counting from 0.
std::string KeptAt(int n) { return kKey + ".unreadable" + (n > 0 ? "-" + std::to_string(n + 1) : ""); }

TEST_F(UserTest, AnUnreadableRecordIsSetAsideWithoutOverwritingAnEarlierOneAndChangesNothing) {
  // The texts cover broken JSON, JSON that is no object, a blank text, a member of the wrong type,
  // items without a usable class, and a number too large for its field.
  const std::vector<std::string> texts{"{",
                                       "[]",
                                       " ",
                                       R"({"AttemptsCount": 5, "SoundEnabled": "yes"})",
                                       R"({"Items": [{"Id": "x"}]})",
                                       R"({"Items": [{"$type": "AudioManager"}]})",
                                       R"({"CurrentLevelNumber": 1e30})"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    Store().SetString(kKey, text);
    EXPECT_FALSE(Load());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::StartsWith("Error on load " + kKey + " by key '" + kKey + "': ")));
    // One of the texts has a good AttemptsCount of 5 before its bad member. Nothing of such a
    // record may be taken over, so the count stays 0.
    EXPECT_EQ(user->Data().AttemptsCount, 0);
    // The wallet has to go on working after a failed load. The amount differs from text to text,
    // so a value left from the round before would be noticed.
    user->SetCoinsCount(text.size());
    EXPECT_EQ(user->CoinsCountReactive().Value(), text.size());
  }
  // Found again, a damage that is kept already is not kept twice.
  Store().SetString(kKey, texts.front());
  EXPECT_FALSE(Load());
  log.TakeErrors();
  // The seven texts lie under ".unreadable", ".unreadable-2" and so on to ".unreadable-7". The
  // next name, with "-8", must not exist, although the first text was found twice.
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(Store().GetString(KeptAt(i)), texts[i]);
  EXPECT_FALSE(Store().HasKey(KeptAt(texts.size())));
}

TEST_F(UserTest, NullAndANumberAreNoRecordsEither) {
  Store().SetString(kKey, "null");
  EXPECT_FALSE(Load());
  // The store holds a number here instead of a text; it is kept aside as the text "42".
  Store().SetInt(kKey, 42);
  EXPECT_FALSE(Load());
  EXPECT_EQ(Store().GetString(KeptAt(0)), "null");
  EXPECT_EQ(Store().GetString(KeptAt(1)), "42");
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(2));

  // Starts as true, so the check below also proves that the callback ran. A key that was never
  // stored gives false but leaves no damaged copy behind.
  bool loaded = true;
  Project().Resolve<IStorage>()->Load(*user, "nothing").Subscribe(&owner, [&](bool result) { loaded = result; });
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(Store().HasKey("nothing.unreadable"));
}

/// A user record as the game writes it, with one coins item.
std::string UserText(double coins, std::int64_t levelIndex, const std::string& more = "") {
  return fmt::format(R"({{{}"CurrentLevelNumber": {}, "CurrentLevelIndex": {{"Value": {}, "HasValue": true}},
      "Items": [{{"$type": "Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency, Ondrel.Core.Modules",
                 "IsEquipable": false, "Id": "Coins", "ReactiveValue": {{"Value": {}, "HasValue": true}},
                 "Value": {}}}]}})",
                     more, levelIndex + 1, levelIndex, engine::ToJson(coins), engine::ToJson(coins));
}

// Adds control over both files of the store: the present one and the ".previous" copy from before
// the last write.
class DamagedUserTest : public UserTest {
 protected:
  /// Opens saved data whose user record is `main`, and `previous` in the copy before the last write.
  void OpenSaves(const std::string& main, const std::string& previous) {
    OpenFiles(engine::Json{{kKey, main}}, engine::Json{{kKey, previous}});
  }
  void OpenFiles(const engine::Json& main, const engine::Json& previous) {
    // Writes out what is still pending before the files are replaced. Otherwise the flush in
    // Reopen could write over the prepared files.
    Store().Flush();
    testing_support::WriteFile(file, main.dump());
    testing_support::WriteFile(file.string() + ".previous", previous.dump());
    Reopen();
  }
  /// As the next start finds the saved data.
  void Reopen() {
    Store().Flush();
    Store().Open(file);
  }

  const std::filesystem::path file = folder.path / "saves" / "preferences.json";
};

TEST_F(DamagedUserTest, ARecordThatCannotBeReadIsTakenFromThePreviousCopyAndTheDamageKept) {
  const std::string good = UserText(250, 2);
  // The closing brace makes this match the item's own value. The reactive copy before it is
  // followed by a comma and stays at 250.
  const std::string coins = R"("Value": 250.0})";
  auto replaced = [&](const std::string& part, const std::string& by) {
    return std::string(good).replace(good.find(part), part.size(), by);
  };
  // The damages are a member of the wrong type, a list that is a number, coins that are no number,
  // null, a text or beyond the range of a double, and an item of an unknown class.
  for (const std::string& damaged :
       {UserText(250, 2, R"("SoundEnabled": "yes", )"), std::string(R"({"CurrentLevelNumber": 3, "Items": 5})"),
        replaced(coins, R"("Value": NaN})"), replaced(coins, R"("Value": null})"),
        replaced(coins, R"("Value": "lots"})"), replaced(coins, R"("Value": 1e309})"),
        replaced("CoinsCurrency,", "Nothing,")}) {
    SCOPED_TRACE(damaged);
    // Both files are written anew in each round, so the damage of that round is the first one kept
    // and lies under KeptAt(0).
    OpenSaves(damaged, good);
    EXPECT_TRUE(Load());
    EXPECT_EQ(user->CoinsCount(), 250);
    EXPECT_EQ(user->CoinsCountReactive().Value(), 250);
    EXPECT_EQ(user->Data().CurrentLevelIndex.Value(), 2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("Error on load " + kKey)));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("is taken from the previous copy")));
    EXPECT_EQ(Store().GetString(kKey), good);
    EXPECT_EQ(Store().GetString(KeptAt(0)), damaged);
    // The good record is in the main file now, so the next start finds it there.
    Reopen();
    EXPECT_TRUE(Load());
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    EXPECT_EQ(Store().GetString(KeptAt(0)), damaged);
  }
}

TEST_F(DamagedUserTest, ARecordMissingOrEmptyIsTakenFromThePreviousCopyAndPutBack) {
  const std::string good = UserText(7777, 6);
  // The key is absent in one round and holds an empty text in the other. Neither counts as damage,
  // and with a good previous copy the user is not reported as newly created.
  for (const engine::Json& main : {engine::Json::object(), engine::Json{{kKey, ""}}}) {
    SCOPED_TRACE(main.dump());
    OpenFiles(main, engine::Json{{kKey, good}});
    EXPECT_TRUE(Load());
    EXPECT_FALSE(user->JustCreate);
    EXPECT_EQ(user->CoinsCount(), 7777);
    EXPECT_EQ(user->Data().CurrentLevelIndex.Value(), 6);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("is taken from its previous copy")));
    // Put back, it outlasts the write that makes the present file, which lacks it, the previous copy.
    Reopen();
    EXPECT_TRUE(Load());
    EXPECT_EQ(user->CoinsCount(), 7777);
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
  }
  // A previous copy that cannot be read is kept aside.
  OpenFiles(engine::Json::object(), engine::Json{{kKey, "{"}});
  EXPECT_FALSE(Load());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("Error on load " + kKey)));
  EXPECT_EQ(Store().GetString(KeptAt(0)), "{");
}

// At first both copies hold a record, with 7777 and 5555 coins. A deletion has to be told apart
// from a record that is merely missing from the present file, or one of the two would return at
// the next start.
TEST_F(DamagedUserTest, ARecordThatTheGameDeletedDoesNotComeBack) {
  const std::function<void()> deletions[] = {[] { Store().DeleteKey(kKey); }, [] { Store().DeleteAll(); }};
  for (const auto& erase : deletions) {
    OpenSaves(UserText(7777, 6), UserText(5555, 4));
    Load();
    user->Save();
    erase();
    Reopen();
    // Found in neither copy, it is made anew.
    EXPECT_TRUE(Load());
    EXPECT_TRUE(user->JustCreate);
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
  }
}

TEST_F(DamagedUserTest, AValueBesideTheRecordsThatCannotBeHeldCostsOnlyItself) {
  // None of these can be held beside the records: a fraction, a number one above the 32-bit range,
  // a boolean and null.
  for (const auto& [key, odd] : std::vector<std::pair<std::string, engine::Json>>{
           {"levelFinish", 1.5}, {"PassRoomIndex", 2147483648}, {"foo", true}, {"foo", nullptr}}) {
    SCOPED_TRACE(key);
    OpenFiles(engine::Json{{kKey, UserText(7777, 6)}, {key, odd}}, engine::Json{{kKey, UserText(5555, 4)}});
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr('"' + key + '"')));
    EXPECT_TRUE(Load());
    // The coins have to come from the present file. 5555 would mean that one odd value had made
    // the store fall back to the previous copy.
    EXPECT_EQ(user->CoinsCount(), 7777);
    EXPECT_EQ(user->Data().CurrentLevelIndex.Value(), 6);
    user->SetCoinsCount(7778);
    user->Save();
    Reopen();
    // Drops what the reopening logged, so the next round counts only its own warnings.
    log.TakeWarnings();
    // The odd value has to be in the file unchanged, even after the record beside it was saved
    // with a new count.
    EXPECT_EQ(engine::Json::parse(testing_support::ReadFile(file))[key], odd);
  }
}

TEST_F(DamagedUserTest, OnlyWhenNeitherCopyCanBeReadDoesTheRecordStartNew) {
  // The second text is valid JSON but no record, so the previous copy does not help. The damage in
  // the present file gives the error, that in the previous copy a warning, and the model stays at
  // its defaults.
  OpenSaves("{", "[]");
  EXPECT_FALSE(Load());
  EXPECT_EQ(user->Data().CurrentLevelNumber, 1);
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("cannot be read either")));
  EXPECT_EQ(Store().GetString(KeptAt(0)), "{");
}

TEST_F(UserTest, ValuesThatNoGameWritesAreBroughtIntoRangeWithAWarningAndRealOnesKept) {
  const int most = UserModel::kMostLevels;
  // Holds the stored text, the coins and level index expected after the load, and the field that
  // the warning names. An empty field means that the values are taken as they are.
  struct Case {
    std::string text;
    double coins;
    int levelIndex;
    std::string field;
  };
  // The highest index is most - 1, because UserText stores index + 1 as the level number, which
  // then just reaches most. An AttemptsLevel of -1 is the default and therefore no fault.
  for (const auto& [text, coins, levelIndex, field] : std::vector<Case>{
           {UserText(-500, 2), 0, 2, "Items[0].Value"},
           {UserText(1e20, 2), Item::kMostValue, 2, "Items[0].Value"},
           {UserText(1e308, 2), Item::kMostValue, 2, "Items[0].Value"},
           {UserText(5, 2147483647), 5, most - 1, "CurrentLevelIndex.Value"},
           {UserText(5, -5), 5, 0, "CurrentLevelIndex.Value"},
           {UserText(5, 0, R"("AttemptsCount": -3, )"), 5, 0, "AttemptsCount"},
           {UserText(1e12, most - 1), 1e12, most - 1, ""},
           {UserText(0.5, 0, R"("AttemptsLevel": -1, )"), 0.5, 0, ""},
           {UserText(5, 2, R"("PlayTime": 1e39, )"), 5, 2, "PlayTime"},
           {UserText(5, 2, R"("PlayTime": -1e39, )"), 5, 2, "PlayTime"},
       }) {
    SCOPED_TRACE(text);
    Store().SetString(kKey, text);
    EXPECT_TRUE(Load());
    EXPECT_EQ(user->CoinsCount(), coins);
    EXPECT_EQ(user->CoinsCountReactive().Value(), coins);
    EXPECT_EQ(user->Data().CurrentLevelIndex.Value(), levelIndex);
    EXPECT_GE(user->Data().AttemptsCount, 0);
    const auto warnings = log.TakeWarnings();
    if (field.empty()) {
      EXPECT_THAT(warnings, IsEmpty());
    } else {
      // Looks for one warning among possibly several, as one record can break more than one limit:
      // an index of -5 also gives a level number of -4.
      EXPECT_THAT(warnings, Contains(testing::StartsWith(kKey + ": " + field + " is ")));
    }
    // The mended record has been stored again, and is found so by the next load.
    EXPECT_TRUE(Load());
    EXPECT_EQ(user->CoinsCount(), coins);
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
  }
}

TEST_F(UserTest, TheCoinsCountIsTheStoredValueEvenIfItsReactiveCopySaysOtherwise) {
  // Replaces the first "250.0", which is the reactive copy. The item's own value comes later in
  // the text and stays 250, so the two disagree.
  Store().SetString(kKey, UserText(250, 0).replace(UserText(250, 0).find("250.0"), 5, "7.0"));
  EXPECT_TRUE(Load());
  EXPECT_EQ(user->CoinsCount(), 250);
  EXPECT_EQ(user->CoinsCountReactive().Value(), 250);
}

TEST_F(UserTest, ASparseRecordKeepsItsDefaultsAndPassesOverWhatItDoesNotKnow) {
  // Leaves out AttemptsLevel, which keeps its default of -1, and "HasValue", without which the
  // level index is still read. The FailsCount of 9 is not taken over: it reads 0 after the load.
  Store().SetString(kKey, R"({"FailsCount": 9, "Later": 1, "Items": [null], "CurrentLevelIndex": {"Value": 4}})");
  EXPECT_TRUE(Load());
  EXPECT_EQ(user->Data().CurrentLevelIndex.Value(), 4);
  EXPECT_EQ(user->Data().AttemptsLevel, -1);
  EXPECT_EQ(user->Data().FailsCount, 0);
  // For the coins item to be the first in the list, the null entry must not have kept its place.
  EXPECT_EQ(user->GetItem("Coins"), user->Data().Items.front());
}

TEST_F(UserTest, LookupsByClassAreExact) {
  Load();
  const auto gold = std::make_shared<GoldCoins>();
  gold->SetId("Gold");
  // Gold goes in front of the coins, so a lookup that also took subclasses would meet it first,
  // and the 5 coins set next would land on it.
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
  // The Cap is heard going off first, so it was still equipped after the save and the load; the
  // listeners were added only after that.
  EXPECT_THAT(heard, ElementsAre("off Cap", "on Crown", "Cap>Crown", "on Crown"));
  EXPECT_FALSE(user->IsEquippedItem(Hat("Cap")));
  user->UnequipItem("Crown");
  // Once the Crown is off, no hat is worn: the Cap does not return by itself.
  EXPECT_EQ(user->GetEquippedItem(typeid(Hat)), nullptr);
}

TEST_F(UserTest, AttemptsStartOverOnAnotherLevelAndAreSaved) {
  Load();
  // The count goes 1, 2, 3 on level 2 and starts over with 1, 2 on level 3. There is no call of
  // Save before the load, so IncAttemptsCount has to store the record itself.
  for (int level : {2, 2, 2, 3, 3}) {
    user->Data().CurrentLevelIndex.Set(level);
    user->IncAttemptsCount();
  }
  Load();
  EXPECT_EQ(user->Data().AttemptsLevel, 3);
  EXPECT_EQ(user->Data().AttemptsCount, 2);

  // Counting stops at the most that a load takes as it is.
  user->Data().AttemptsCount = UserModel::kMostLevels;
  user->IncAttemptsCount();
  Load();
  EXPECT_EQ(user->Data().AttemptsCount, UserModel::kMostLevels);
  EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

TEST_F(UserTest, ATimedBonusSurvivesALoadAndEndsByItself) {
  Load();
  user->Data().SetBonusTime(300, 1);
  // Takes the place of the bonus of one second set just before. The end of that first bonus, which
  // passes during the two seconds stepped below, must not end this one.
  user->Data().SetBonusTime(150, 60);
  user->Save();
  EXPECT_THAT(Store().GetString(kKey), HasSubstr("\"EndTime\": 640290528600000000"));  // 2030-01-01 00:01:00
  Load();
  StepSeconds(2);
  EXPECT_TRUE(user->Data().IsBonusTimeActive.Value());
  // The bonus is in percent: 150 percent of 10 is 15. Without an active bonus the same call gives
  // 10 back.
  EXPECT_EQ(user->Data().GetTotalBonusTime(10), 15);
  EXPECT_GT(user->Data().GetBonusTimeLeft(), 57s);

  // Brings the wall clock past the end time. The frames that follow give the running check time to
  // notice it.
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

// A specialization has to stand in a namespace that encloses its template, so `framework` is
// closed around it. It also has to come before the first use by FromJson.
template <>
struct engine::Codec<framework::BoundHat> : PlainCopy<framework::BoundHat> {
  static void Read(const Reader& in, framework::BoundHat& value) {
    // Hands over the project container, where the converter looks for an object to fill.
    value.hat = framework::CustomConverter<framework::Hat>(ProjectContext::Instance().GetContainer()).Read(in);
  }
  static void Write(Writer&, const framework::BoundHat&) {}
};

namespace framework {
namespace {

TEST_F(UserTest, AConverterFillsTheContainersObjectIfThereIsOne) {
  BoundHat part;
  engine::FromJson(R"({"Value": 3})", part);
  // Without a binding the converter gives no object, and the part stays empty. Once Hat is bound,
  // the same text sets the value on the very object that Resolve returns.
  EXPECT_FALSE(part.hat);
  Project().Bind<Hat>();
  engine::FromJson(R"({"Value": 3})", part);
  EXPECT_EQ(Project().Resolve<Hat>()->Value(), 3);
}

}  // namespace
}  // namespace framework
