/*
 * Checks how terms are looked up, filled in and kept by language, using small term files written
 * into the test's content. WriteTerms comes before the first use of Terms() in the tests that need
 * it. The last test goes through the term files that the assets list and compares their languages.
 */
#include "engine/platform/localization.h"

#include <regex>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public testing_support::EngineTest {
 protected:
  void WriteTerms() {
    // A number in braces is filled from the arguments of Translate, a name such as {player} from a
    // parameter source.
    WriteContent("terms/test_a.json", R"({"test_room": {"English": "Room {0}", "Chinese S": "房间{0}"}})");
    WriteContent("terms/test_b.json", R"({"test_hello": {"English": "Hello, {player}"}})");
  }
  static Localization& Terms() { return Global<Localization>(); }
};

TEST_F(LocalizationTest, TranslatesAndFallsBackOnEnglishThenOnTheTerm) {
  WriteTerms();
  EXPECT_EQ(Terms().Translate("test_room", 3), "Room 3");
  Terms().SetLanguage("Chinese S");
  EXPECT_EQ(Terms().Translate("test_room", 3), "房间3");
  Global<TermParameters>().values["player"] = "Kim";
  Terms().AddParameterSource(&Global<TermParameters>());
  // The language is still Chinese S, but this term has only an English text, which is used
  // instead.
  EXPECT_EQ(Terms().Translate("test_hello"), "Hello, Kim");

  EXPECT_FALSE(Terms().TryTranslate("test_unknown"));
  EXPECT_EQ(Terms().Translate("test_unknown"), "test_unknown");
  // The two lookups of the unknown term log one error between them.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("test_unknown")));
}

TEST_F(LocalizationTest, AChangeOfLanguageIsAnnouncedAndRemembered) {
  WriteTerms();
  Global<Preferences>().Open(folder.path / "preferences.json");
  int changes = 0;
  Terms().languageChanged.Add(&Terms(), [&] { ++changes; });
  // The repeated language changes nothing and the one that no term has is refused, so three calls
  // make one change.
  for (const char* language : {"Chinese S", "Chinese S", "Klingon"}) Terms().SetLanguage(language);
  EXPECT_EQ(changes, 1);

  StartEngine();
  Global<Preferences>().Open(folder.path / "preferences.json");
  // The new engine knows the choice only from the preferences file.
  EXPECT_EQ(Terms().CurrentLanguage(), "Chinese S");
}

TEST_F(LocalizationTest, ABrokenFileCostsOnlyItsOwnTerms) {
  WriteTerms();
  WriteContent("terms/test_0.json", R"({"test_bad": "no language"})");
  EXPECT_EQ(Terms().Translate("test_room", 1), "Room 1");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("terms/test_0.json")));
}

TEST_F(LocalizationTest, EveryTermOfTheGameIsInOneFileAndInBothLanguages) {
  const auto placeholders = [](const std::string& text) {
    // Matches the brace and the number but not what follows. The set drops order and repeats, so a
    // translation may move or repeat a placeholder but not lose one. Named ones such as {player}
    // are not compared.
    const std::regex placeholder(R"(\{\d+)");
    return std::set<std::string>(std::sregex_token_iterator(text.begin(), text.end(), placeholder), {});
  };
  Terms();
  EXPECT_THAT(log.TakeWarnings(), ElementsAre());
  for (const std::string& key : Assets::Keys("terms")) {
    const auto file = Assets::Require<TermFile>(key);
    for (auto [term, texts] : file->terms) {
      EXPECT_THAT(texts, ElementsAre(testing::Key("Chinese S"), testing::Key("English"))) << term;
      EXPECT_EQ(placeholders(texts["Chinese S"]), placeholders(texts["English"])) << term;
    }
  }
}

}  // namespace
}  // namespace engine
