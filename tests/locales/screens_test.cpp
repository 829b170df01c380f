/*
 * Walks the running game through its screens and checks the words on them against the language
 * tables. Tour drives the game and calls back at each stop, Texts collects the scene's texts
 * there, and the two tests differ in what their callback does. The stops build on each other: a
 * button is tapped on the screen that the step before it opened.
 */
#include <set>

#include "engine/text.h"
#include "scenes/common/languages.h"
#include "services/developer_mode.h"
#include "services/localize.h"
#include "support/game_test.h"

namespace quorin {
namespace {

class Screens : public GameTest {
 protected:
  /// Calls `look` on every screen that has words on it.
  void Tour(const std::function<void()>& look) {
    SeedProgress({Chapter::tutorial});
    engine().Resident<DeveloperMode>().on = true;
    // EditorChapterScene has to stay last, because the plus button is tapped on whichever screen
    // is open after the loop.
    for (const auto name : {Scenes::SettingsKey, Scenes::WishlistKey, Scenes::EditorChapterScene}) {
      Visit(name);
      look();
    }
    TapButton(ShapeName::plusSolid);
    AwaitScene(std::string(Scenes::EditorScene));
    look();

    for (const ShapeName page : {ShapeName::achievements, ShapeName::leaderboardCup}) {
      Visit(Scenes::TreeKey);
      TapButton(page);
      Await("the game service's screen", [&] { return Shows("GameServiceScreen"); });
      look();
    }

    const auto look_at_hint = [&](const std::string& key) {
      Await("the hint " + key, [&] { return Shows("Hint" + key); });
      look();
    };
    Play(Chapter::tutorial, 1);
    look_at_hint("TapOnCard");
    TapTile(model().transformedMap().cards.front().id);
    look_at_hint("RotateTutorialMobile");
    Play(Chapter::tutorial, 2);
    look_at_hint("Black+Black");
    Play(Chapter::tutorial, 3);
    look_at_hint("How much you need?");
  }

  /// Also those that wait in a closed tab or overlay.
  std::vector<Text*> Texts() { return scene().root().FindAll<Text>(Among::kAll); }

  void SwitchTo(const std::string& code) {
    Localize::Instance()->ChangeLocale(code);
    Await("the language " + code, [&] { return Localize::Instance()->code() == code; });
    driver().Frame();
  }
};

TEST_F(Screens, ShowEveryEntryOfTheTableAndNeedNoOther) {
  std::set<std::string> shown;
  Tour([&] {
    for (const Text* const text : Texts()) {
      // Texts without a key are skipped, as they name no entry of the table.
      if (const auto key = text->key()) shown.insert(*key);
    }
  });

  std::set<std::string> listed;
  for (const auto& entry : engine().string_tables().Read("en")) listed.insert(entry.first);
  // Fails both for an entry that no stop shows and for a key on a screen that the English table
  // lacks.
  EXPECT_THAT(shown, testing::ContainerEq(listed));
}

TEST_F(Screens, HaveEveryGlyphAndRoomForEveryTextInEveryLanguage) {
  // A text that does not fit shrinks; below this share of its size it looks out of place.
  constexpr float kLeastScale = 0.9f;

  Tour([&] {
    for (const Language& language : kLanguages) {
      // Nothing switches back afterwards, so the tour goes on to its next stop in the last
      // language of kLanguages.
      SwitchTo(std::string(language.code));
      for (Text* const text : Texts()) {
        SCOPED_TRACE(std::string(language.code) + ": " + text->text());
        const ShapedText& shaped = text->Shaped();
        // The size in pixels before any shrinking. If 20 is wanted and the text was shaped at 17,
        // the share is 0.85 and the check fails.
        const float wanted = text->font_size * scene().camera().PixelsPerUnit();
        EXPECT_TRUE(shaped.image);
        EXPECT_EQ(shaped.missing_glyphs, 0);
        EXPECT_GE(shaped.font_size / wanted, kLeastScale);
      }
    }
  });
}

}  // namespace
}  // namespace quorin
