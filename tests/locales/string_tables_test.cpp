/*
 * Compares the packaged language tables with the languages the game offers and with the English
 * table. The set of languages is checked once the tables' start-up routine has run in a scene; the
 * contents are read directly, one table per language.
 */
#include <gmock/gmock.h>

#include <set>

#include "scenes/common/languages.h"
#include "support/engine_test.h"

namespace quorin {
namespace {

using testing::UnorderedElementsAreArray;

class PackagedTables : public EngineTest {
 protected:
  StringTables& tables() { return engine().string_tables(); }
};

std::vector<std::string> KeysOf(const StringTables::Table& table) {
  std::vector<std::string> keys;
  for (const auto& entry : table) keys.push_back(entry.first);
  return keys;
}

TEST_F(PackagedTables, AreThoseOfTheLanguageGrid) {
  // The routine needs a component in an open scene to run on, and the frame after it gives it
  // time.
  Open(
      [&](Scene& scene) { scene.root().Add<Component>().StartRoutine(tables().Initialization()); });
  driver().Frame();

  std::vector<std::string> codes;
  for (const Language& language : kLanguages) codes.emplace_back(language.code);
  EXPECT_THAT(tables().available(), UnorderedElementsAreArray(codes));
}

TEST_F(PackagedTables, TranslateEveryEnglishTextAndNothingElse) {
  // Words that some languages have taken over as they are.
  const std::set<std::string> kLoanwords = {"OK", "Tutorial", "Community", "Website"};
  constexpr std::string_view kGameName = "Quorin";

  const StringTables::Table english = tables().Read("en");
  // Two empty tables would match each other and leave nothing to check.
  ASSERT_FALSE(english.empty());
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.code);
    const StringTables::Table table = tables().Read(std::string(language.code));
    // Stopping here also protects the lookup by key in the English table below.
    ASSERT_THAT(KeysOf(table), UnorderedElementsAreArray(KeysOf(english)));

    for (const auto& [key, text] : table) {
      const std::string& original = english.at(key);
      EXPECT_NE(text, "") << key;
      EXPECT_EQ(text.find(kGameName) == text.npos, original.find(kGameName) == text.npos) << key;
      // Loanwords are matched by the English text, not by the key.
      if (language.code == "en" || kLoanwords.contains(original)) continue;
      EXPECT_NE(text, original);
    }
  }
}

}  // namespace
}  // namespace quorin
