/*
 * Checks preferences, translations and the picture gallery against the file system, including
 * restarts, damaged content and paths that cannot be written. A plain file put where a folder
 * belongs provokes the write failures, and frames are run where results arrive later.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/preferences.h"
#include "support/engine_test.h"
#include "support/eventually.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;
using UserFiles = EngineTest;

TEST_F(UserFiles, PreferencesSurviveARestartAndGarbageGivesTheDefaults) {
  engine().preferences().SetInt("number", 3);
  engine().preferences().SetString("text", "é\"");
  Restart();
  EXPECT_EQ(engine().preferences().GetInt("number"), 3);
  EXPECT_EQ(engine().preferences().GetString("text"), "é\"");

  // Empty, broken, not an object, wrong types, and numbers out of range. 4294967299 is 2^32 + 3,
  // so cutting it to 32 bits would yield a believable 3 instead of the default.
  for (const char* garbage : {"", "\xff{", "[1]", R"({"number": "3", "text": 3})",
                              R"({"number": 4294967299, "text": {}})", R"({"number": 1e999})"}) {
    const LogCapture quiet;
    ASSERT_FALSE(ReplaceFile(folders().config / "preferences.json", garbage));
    Restart();
    EXPECT_EQ(engine().preferences().GetInt("number", -1), -1) << garbage;
    EXPECT_EQ(engine().preferences().GetString("text", "none"), "none") << garbage;
  }
}

TEST_F(UserFiles, APreferenceThatCannotBeWrittenIsReportedAndTriedAgain) {
  const LogCapture log;
  ASSERT_FALSE(ReplaceFile(folders().config, "a file, not a folder"));
  engine().preferences().SetInt("number", 3);
  // The comma runs a frame on each poll before the log is looked at.
  ASSERT_TRUE(Eventually([&] { return driver().Frame(), !log.lines().empty(); }));
  EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("cannot write")));

  fs::remove(folders().config);
  // The same value as before: it must be written although it has not changed, because the first
  // write failed.
  engine().preferences().SetInt("number", 3);
  Restart();
  EXPECT_EQ(engine().preferences().GetInt("number"), 3);
}

TEST_F(UserFiles, TwoCopiesOfTheGameKeepEachOthersPreferences) {
  const fs::path file = folders().config / "shared.json";
  Preferences first(file);
  Preferences second(file);
  first.SetString("LocaleKey", "de");
  first.FinishWrite();
  // This copy was opened before the language was saved. Writing only what it holds in memory would
  // erase that key, so a write has to keep what others put in the file.
  second.SetInt("MusicEnabled", 0);
  second.FinishWrite();
  first.SetInt("EffectsEnabled", 0);
  first.FinishWrite();

  const Preferences next(file);
  EXPECT_EQ(next.GetString("LocaleKey"), "de");
  EXPECT_EQ(next.GetInt("MusicEnabled", 1), 0);
  EXPECT_EQ(next.GetInt("EffectsEnabled", 1), 0);
  // The merge concerns the file; a copy that is already open does not pick up the other's value.
  EXPECT_EQ(second.GetString("LocaleKey", "en"), "en");
}

TEST_F(UserFiles, AMissingTranslationFallsBackToEnglish) {
  ASSERT_FALSE(ReplaceFile(home / "locales/en.json", R"({"a": "A", "b": "B"})"));
  ASSERT_FALSE(ReplaceFile(home / "locales/de.json", R"({"a": "Ä"})"));
  StringTables tables(home / "locales");
  scene().camera().StartRoutine(tables.Initialization());
  driver().Frame();

  tables.Select("de");
  // A path out of the locales folder is no language, so the selection stays as it was.
  tables.Select("../config/preferences");
  EXPECT_EQ(tables.selected(), "de");
  // "a" comes from the German table, "b" from the English one, and "c", found in neither, is
  // returned as its own key.
  EXPECT_EQ(tables.Lookup("a") + tables.Lookup("b") + tables.Lookup("c"), "ÄBc");
}

TEST_F(UserFiles, TheGalleryNumbersATakenNameAndReportsAFailure) {
  const LogCapture quiet;
  std::vector<std::string> results;
  ASSERT_FALSE(ReplaceFile(folders().pictures / "Blocked", "a file, not a folder"));
  for (const char* album : {"Album", "Album", "Blocked"}) {
    engine().gallery().Save(Image(2, 2), album, "Card.png", scene().camera(),
                            [&](bool success, const fs::path& path) {
                              // A reported success must have a file behind it, and a failure must
                              // not leave one at the path.
                              EXPECT_EQ(fs::exists(path), success);
                              results.push_back(success ? path.filename() : "failed");
                            });
  }
  driver().Frame();
  EXPECT_THAT(results, testing::ElementsAre("Card.png", "Card (2).png", "failed"));
}

TEST_F(UserFiles, APickIsNotAnsweredToASceneThatHasGone) {
  // The pick is left unanswered. Loading a scene removes its owner, which must free the gallery
  // without calling back.
  engine().gallery().Pick(scene().camera(), [](const auto&) { ADD_FAILURE(); });
  EXPECT_TRUE(engine().gallery().IsBusy());
  Open([](Scene&) {});
  EXPECT_FALSE(engine().gallery().IsBusy());
}

}  // namespace
}  // namespace quorin
