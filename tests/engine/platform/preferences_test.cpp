/*
 * Checks that stored values outlast restarts, killed saves, damaged files and a full disk. The
 * store writes on a step if something changed, or on Flush, and keeps the earlier state in a file
 * ending in .previous, which stands in when the main file is missing or unreadable. Restart starts
 * a new engine and opens the same path, so what a test reads afterwards comes from disk. Damaged
 * files are kept under numbered .unreadable names.
 */
#include "engine/platform/preferences.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/assets/json.h"
#include "engine/core/global.h"
#include "support/engine_test.h"
#include "support/files.h"
#include "support/mishaps.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing_support::ReadFile;
using testing_support::WriteFile;

using testing_support::FullDisk;
using testing_support::KillAfter;

class PreferencesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { Restart(); }

  void Restart() {
    StartEngine();
    Store().Open(file);
  }
  void Save(int coins) {
    Store().SetInt("coins", coins);
    Step();
  }
  static Preferences& Store() { return Global<Preferences>(); }

  testing_support::TempFolder saves;
  // Built from saves, so it must stay declared after it. The folder does not exist at first and
  // has to be created on the way to the first save.
  const std::filesystem::path file = saves.path / "new folder" / "preferences.json";
};

TEST_F(PreferencesTest, ValuesAndDeletionsOutlastTheProcess) {
  Store().SetInt("lowest", INT_MIN);
  Store().SetString("record", "{\n \"名\": 1}");
  // Not valid UTF-8. It is not read back; what counts is that the other values are still saved
  // beside it.
  Store().SetString("bytes", "\xff");
  Store().SetInt("gone", 1);
  Store().DeleteKey("gone");
  // No step or flush comes between the changes and the restart, so they must reach the disk
  // without one.
  Restart();
  EXPECT_EQ(Store().GetInt("lowest"), INT_MIN);
  EXPECT_EQ(Store().GetString("record"), "{\n \"名\": 1}");
  // A string asked for as a number gives the default.
  EXPECT_EQ(Store().GetInt("record", 7), 7);
  EXPECT_FALSE(Store().HasKey("gone"));

  Store().DeleteAll();
  Restart();
  EXPECT_FALSE(Store().HasKey("record"));
}

TEST_F(PreferencesTest, OnlyAFrameThatChangedSomethingWrites) {
  Save(5);
  EXPECT_EQ(ReadFile(file), "{\n  \"coins\": 5\n}\n");
  std::filesystem::remove(file);
  // The same value again is no change. With the file removed, any write would show as a new file.
  Save(5);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PreferencesTest, AMissingFileIsTakenFromItsPreviousCopyAndOnlyDeletingBothStartsAfresh) {
  Save(1);
  Save(2);
  std::filesystem::remove(file);
  Restart();
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("is missing, and its previous copy is used")));
  // The second save put 2 in the file and left 1 in the previous copy, which is all that remains.
  EXPECT_EQ(Store().GetInt("coins"), 1);
  Save(3);
  Restart();
  EXPECT_EQ(Store().GetInt("coins"), 3);

  std::filesystem::remove(file);
  std::filesystem::remove(file.string() + ".previous");
  Restart();
  EXPECT_FALSE(Store().HasKey("coins"));
}

TEST_F(PreferencesTest, ThePreviousCopyCanBeAskedForAsItWasWhenTheFileWasOpened) {
  Store().SetString("record", "old");
  Step();
  Store().SetString("record", "new");
  Step();
  Restart();
  EXPECT_EQ(Store().GetPreviousString("record"), "old");
  Store().SetString("record", "newer");
  Step();
  // A further save does not shift the answer: it stays what it was at the last opening.
  EXPECT_EQ(Store().GetPreviousString("record"), "old");
  EXPECT_EQ(Store().GetPreviousString("other", "none"), "none");
}

TEST_F(PreferencesTest, ASavePathThatIsNoRegularFileIsLeftAloneAndTheGamePlaysOnWithoutSaving) {
  Save(1);
  Save(2);
  std::filesystem::remove(file);
  // Opening a FIFO for reading blocks until somebody opens it for writing, so the store has to
  // look at the kind of file first.
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  Restart();  // It used to wait here for a writer that never came.
  EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("is not a regular file")));
  EXPECT_EQ(Store().GetInt("coins"), 1);
  Save(4);
  Step(3);
  EXPECT_FALSE(Store().Flush());
  // The failed saves add no warnings to the one given on opening.
  EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
  EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::fifo);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable-1"));

  std::filesystem::remove(file);
  // With the path free again, the 4 that was held in memory can be written.
  Step();
  Restart();
  EXPECT_EQ(Store().GetInt("coins"), 4);
}

TEST_F(PreferencesTest, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNew) {
  std::set<int> outcomes;
  int stops = 0;
  // Each round lets the save get a little further before it is killed, and the loop ends with the
  // first save that runs through.
  for (bool killed = true; killed; ++stops) {
    Save(1);
    killed = KillAfter(stops, [] {
      Store().SetInt("coins", 2);
      Store().Flush();
    });
    // Reads the file again, so that the outcome is what is on disk and not what this process
    // remembers.
    Store().Open(file);
    outcomes.insert(Store().GetInt("coins"));
  }
  EXPECT_THAT(outcomes, ElementsAre(1, 2));
  // If nothing were ever killed, the loop would end after one round with stops at 1, and the test
  // would prove nothing.
  EXPECT_GT(stops, 10);
  // Each start removes what the killed saves left half done.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".new"))) << "is left over";
  }
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndThePreviousCopyUsed) {
  // Cut short, empty, valid JSON that is not an object, and an object with something after it.
  const std::vector<std::string> damages{"{\"coins\": 2", "", "[]", "{\"coins\": 2} x"};
  Save(1);
  for (const std::string& damage : damages) {
    // The round before ended with 1 in the store, so this is a change again: 2 goes to the file
    // that is then damaged, and 1 is what must come back.
    Save(2);
    WriteFile(file, damage);
    Restart();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(file.string())));
    EXPECT_EQ(Store().GetInt("coins"), 1);
  }
  for (std::size_t i = 0; i < damages.size(); ++i) {
    // The numbers start at 1 and follow the order of the damage, so no damaged file replaces an
    // earlier one.
    EXPECT_EQ(ReadFile(fmt::format("{}.unreadable-{}", file.string(), i + 1)), damages[i]);
  }
  Restart();
  EXPECT_EQ(Store().GetInt("coins"), 1);
}

TEST_F(PreferencesTest, AValueThatCannotBeHeldCostsOnlyItselfAndIsWrittenBackAsItCame) {
  // Neither an int nor a string: a fraction, numbers just past both ends of an int (2147483647 and
  // -2147483648 would fit), one far beyond, and the other kinds of JSON.
  for (const std::string odd :
       {"1.5", "2147483648", "-2147483649", "18446744073709551615", "true", "null", R"({"a": [1, "b"]})", "[]"}) {
    SCOPED_TRACE(odd);
    Save(1);
    Save(2);  // The previous copy holds 1, which must not be what the next start finds.
    WriteFile(file, R"({"coins": 7, "name": "Ann", "odd": )" + odd + "}");
    Restart();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("\"odd\""))));
    EXPECT_EQ(Store().GetInt("coins"), 7);
    EXPECT_EQ(Store().GetString("name"), "Ann");
    EXPECT_TRUE(Store().HasKey("odd"));
    EXPECT_EQ(Store().GetInt("odd", -1), -1);
    EXPECT_EQ(Store().GetString("odd", "none"), "none");
    EXPECT_EQ(Store().GetText("odd"), Json::parse(odd).dump());

    // Changing another key rewrites the whole file, and the odd value must go through that
    // unaltered.
    Save(8);
    EXPECT_EQ(Json::parse(ReadFile(file))["odd"], Json::parse(odd));
    Store().SetInt("odd", 3);
    // Once overwritten it is an ordinary number, and the next start has nothing to warn about.
    Restart();
    EXPECT_EQ(Store().GetInt("odd"), 3);
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
    Store().DeleteKey("odd");
  }
}

TEST_F(PreferencesTest, WhatIsDeletedIsGoneFromThePreviousCopyToo) {
  const std::function<void()> deletions[] = {[] { Store().DeleteKey("record"); }, [] { Store().DeleteAll(); }};
  for (const auto& erase : deletions) {
    Store().SetString("record", "kept");
    Save(1);
    // Two saves, so that the record is in the file and in the previous copy alike.
    Save(2);
    Restart();
    ASSERT_EQ(Store().GetPreviousString("record"), "kept");
    erase();
    EXPECT_EQ(Store().GetPreviousString("record", "none"), "none");
    Step();
    Restart();
    EXPECT_FALSE(Store().HasKey("record"));
    EXPECT_EQ(Store().GetPreviousString("record", "none"), "none");
    EXPECT_THAT(ReadFile(file.string() + ".previous"), testing::Not(HasSubstr("kept")));
    // Not even the copy that stands in for a lost file brings it back.
    std::filesystem::remove(file);
    Restart();
    log.TakeWarnings();
    EXPECT_FALSE(Store().HasKey("record"));
  }
}

TEST_F(PreferencesTest, WithoutAPreviousCopyTheUnreadableFileIsStillKept) {
  WriteFile(file, "{\"coins");
  Restart();
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  Save(3);
  Restart();
  EXPECT_EQ(Store().GetInt("coins"), 3);
  EXPECT_EQ(ReadFile(file.string() + ".unreadable-1"), "{\"coins");
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceKeepsTheOldFileAndIsTriedAgain) {
  Save(1);
  const std::string old = ReadFile(file);
  bool flushed = true;
  {
    const FullDisk fullDisk;
    Save(2);
    // The step inside Save and this flush both fail, yet only one error is logged.
    flushed = Store().Flush();
  }
  EXPECT_FALSE(flushed);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
  EXPECT_EQ(ReadFile(file), old);
  // Nothing has been set since the failure; the step alone must try the pending change again now
  // that writing works.
  Step();
  EXPECT_THAT(ReadFile(file), HasSubstr("2"));
}

}  // namespace
}  // namespace engine
