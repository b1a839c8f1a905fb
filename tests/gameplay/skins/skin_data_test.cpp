/*
 * Checks the player's skin record across restarts: its defaults, unlocking and equipping, recovery
 * from the previous preferences file, and the choice of the next skin to progress towards. Changes
 * go in through the SkinData service, and after a restart the tests read them back from it or from
 * the stat services that depend on the equipped skin. The last test compares the catalogue with
 * itself instead.
 */
#include "gameplay/skins/skin_data.h"

#include "engine/assets/fields.h"
#include "engine/core/global.h"
#include "engine/platform/preferences.h"
#include "gameplay/skins/weapon_stats_provider.h"
#include "play/combat_test.h"
#include "support/files.h"

namespace gameplay {
namespace {

using enum ESkinType;
using testing::ElementsAre;

class SkinDataTest : public testing_support::CombatTest {
 protected:
  void SetUp() override { Restart(); }
  void Restart() { OpenStop({Place("Guard", "enemies/plain", 0, 9)}); }
  // Looks the service up at each call, so that the tests do not hold on to a reference across a
  // Restart.
  static SkinData& Skins() { return Service<SkinData>(); }
};

TEST_F(SkinDataTest, ANewPlayerWearsTheDefaultsAndKeepsWhatIsEquippedLater) {
  // The record is a JSON text inside a string preference, so it has to be parsed on its own.
  const auto stored = engine::Json::parse(engine::Global<engine::Preferences>().GetString(Skins().FullTypeName()));
  EXPECT_EQ(stored["EquippedDrillId"], "drill_classic");
  EXPECT_EQ(stored["GrapplesProgress"],
            engine::Json::parse(R"({"grapple_blaze": 0.0, "grapple_classic": 1.0, "grapple_frost": 0.0})"));
  EXPECT_EQ(stored["NeedNotify"].dump(), R"({"Unknown":false})");

  EXPECT_TRUE(Skins().TryUnlockAndEquipDrill("drill_twin"));
  EXPECT_FALSE(Skins().TryUnlockAndEquipDrill("drill_twin"));
  Restart();
  // The expected force is read from the catalogue, so retuning the drill does not break the test.
  EXPECT_EQ(Service<IDrillStats>().DrillStrength(),
            Service<SkinsConfig>().GetConfig(Drill, "drill_twin")->Info.DrillForce);
}

TEST_F(SkinDataTest, ASkinRecordMissingFromTheSaveIsTakenFromItsPreviousCopy) {
  EXPECT_TRUE(Skins().TryUnlockAndEquipDrill("drill_twin"));
  const std::string key = Skins().FullTypeName();
  Quit();
  const std::string file = options.preferences.string();
  // The copy is made before the record is erased from the main file. A new record would have
  // drill_classic, so drill_twin can only come from the copy.
  std::filesystem::copy_file(file, file + ".previous", std::filesystem::copy_options::overwrite_existing);
  engine::Json saved = engine::Json::parse(testing_support::ReadFile(file));
  saved.erase(key);
  testing_support::WriteFile(file, saved.dump());
  Restart();
  EXPECT_EQ(Skins().EquippedId(Drill), "drill_twin");
  EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("'" + key + "' is missing")));
}

TEST_F(SkinDataTest, TheDefaultServesForAStoredSkinThatTheCatalogueLacks) {
  const float reach = Service<IHookStats>().HookDistance();
  Skins().TryUnlockAndEquipGrapple("grapple_gone");
  Restart();
  EXPECT_EQ(Service<IHookStats>().HookDistance(), reach);
  EXPECT_TRUE(Level().Find("GrappleSkin/grapple_classic"));
  // Only the stats and the model fall back to the default; the stored id stays as it was.
  EXPECT_EQ(Skins().EquippedId(Grapple), "grapple_gone");
}

TEST_F(SkinDataTest, ProgressionNeverStaysOnAnUnlockedSkinWhileALockedOneIsLeft) {
  const auto& order = Service<SkinsProgressConfig>().data;
  ASSERT_EQ(order.size(), 4);
  const auto unlock = [&](int index) {
    // A progress of 1 counts as unlocked.
    Skins().SetProgress(SkinData::GetSkinTypeBy(order[index].Id), order[index].Id, 1);
  };
  const auto next = [&] {
    // Returns the position of the chosen skin in the configured order; an id that is not in the
    // list would give 4.
    Skins().SetNextProgressionSkinId();
    return std::ranges::find(order, Skins().Data().CurrentProgressionSkinId, &SkinProgressConfigStruct::Id) -
           order.begin();
  };
  unlock(1);
  unlock(3);
  // Skins 0 and 2 are still locked. The choice goes to 0, then on to 2, and then stays on 2
  // although 0 is locked too. Braces evaluate their items from left to right, so the calls run in
  // this order.
  EXPECT_THAT((std::vector{next(), next(), next()}), ElementsAre(0, 2, 2));
  unlock(2);
  // Only 0 is left, so the search has to wrap round to the start of the list.
  EXPECT_EQ(next(), 0);
  EXPECT_FALSE(Skins().AllProgressionSkinUnlocked());
  unlock(0);
  EXPECT_TRUE(Skins().AllProgressionSkinUnlocked());
}

TEST_F(SkinDataTest, TheCataloguesIdsAndBoundsAgreeWithItsSkins) {
  SkinsConfig& catalogue = Service<SkinsConfig>();
  for (const ESkinType type : {Drill, Grapple}) {
    for (const SkinConfig& skin : catalogue.GetConfigsByType(type))
      EXPECT_EQ(SkinData::GetSkinTypeBy(skin.Id), type) << skin.Id;
  }
  const std::string written = engine::ToJson(catalogue);
  catalogue.FetchMinMaxStatsData();
  // Computing the bounds again must change nothing, which shows that the stored ones already fit
  // the skins.
  EXPECT_EQ(engine::ToJson(catalogue), written);
}

}  // namespace
}  // namespace gameplay
