/*
 * Checks the chapter tree in different states of progress, together with the places its buttons
 * lead to. Progress is seeded first and the scene visited afterwards, so that the tree is built
 * from it. Helpers then turn the scene into lists of node names, which the tests compare with the
 * chapters expected to be open, ringing or connected. Links, sounds and quitting are read from the
 * driver and the engine.
 */
#include "catalogue/the_game.h"
#include "engine/text.h"
#include "interface/ringing_shape.h"
#include "scenes/menus/chapter_button.h"
#include "scenes/menus/chapter_line.h"
#include "services/config.h"
#include "services/my_settings.h"
#include "services/shared_startups.h"
#include "support/game_test.h"

namespace quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tree : public GameTest {
 protected:
  // Chapters in complete count as solved throughout, while levels adds single solved levels of
  // chapters that are merely begun.
  void VisitWith(const std::vector<Chapter>& complete, std::vector<MapName> levels = {}) {
    SeedProgress(complete, std::move(levels));
    Visit(Scenes::TreeKey);
    driver().Frame();
  }

  /// The names of the nodes with a `T` for which `holds`.
  template <class T>
  std::vector<std::string> NamesOf(auto holds) {
    std::vector<std::string> names;
    for (const T* found : scene().root().FindAll<T>()) {
      if (holds(*found)) names.push_back(found->node().name);
    }
    return names;
  }

  std::vector<std::string> Unlocked() {
    // A button counts as unlocked when no node named Lock hangs below it.
    return NamesOf<ChapterButton>([](const auto& button) { return !button.node().Find("Lock"); });
  }
  std::vector<std::string> SolidLines() {
    // A line without dashes is a solid one.
    return NamesOf<ChapterLine>([](const auto& line) { return !line.line().dashes(); });
  }
  std::vector<std::string> Ringing() {
    return NamesOf<RingingShape>([](const auto&) { return true; });
  }
  std::string TextOf(const Node& node) { return node.FindFirst<Text>()->text(); }
};

TEST_F(Tree, AfterTheTutorialOnlyTheSquaresAreOpenAndTheRestRefuse) {
  VisitWith({Chapter::tutorial});
  driver().Wait(3);
  EXPECT_THAT(Unlocked(), ElementsAre("Chapter_tetragon"));
  EXPECT_THAT(Ringing(), ElementsAre("Chapter_tetragon"));
  EXPECT_THAT(SolidLines(), ElementsAre("Line_editor_tetragon"));

  for (const auto& [chapter, position] : TheGame::treePositions()) {
    if (chapter == Chapter::tetragon) continue;
    // The list is emptied before each tap, so one refusal has to produce exactly one sound of its
    // own.
    driver().audio.played.clear();
    TapNode("Chapter_" + chapter.value);
    EXPECT_EQ(scene().name(), Scenes::TreeKey);
    EXPECT_THAT(driver().audio.played, ElementsAre("locked"));
  }
}

TEST_F(Tree, WithEverythingSolvedNothingIsLockedOrRings) {
  std::vector<Chapter> all = TheGame::chapters();
  all.push_back(Chapter::tutorial);
  VisitWith(all);
  driver().Wait(3);
  EXPECT_EQ(Unlocked().size(), 7u);
  EXPECT_EQ(SolidLines().size(), 12u);
  EXPECT_THAT(Ringing(), IsEmpty());
}

TEST_F(Tree, AChapterIsIntroducedUntilItIsBegunAndTheEditorIsNotRemembered) {
  // One solved level makes hexagon36 a begun chapter, while tetragonSame stays open but untouched.
  VisitWith({Chapter::tutorial, Chapter::tetragon}, {Chapter::hexagon36.mapNames().front()});
  // The order of the rows matters: the editor must leave the remembered chapter alone, so its row
  // expects tetragonSame from the row before.
  const struct {
    Chapter tapped;
    const char* scene;
    Chapter remembered;
  } visits[] = {{Chapter::hexagon36, Scenes::ChaptersKey, Chapter::hexagon36},
                {Chapter::tetragonSame, Scenes::InterChapterKey, Chapter::tetragonSame},
                {Chapter::editor, Scenes::EditorChapterScene, Chapter::tetragonSame}};
  for (const auto& visit : visits) {
    Visit(Scenes::TreeKey);
    TapNode("Chapter_" + visit.tapped.value);
    EXPECT_EQ(scene().name(), visit.scene);
    // What is stored is a position in the list of chapters, so it has to be looked up there.
    EXPECT_EQ(TheGame::chapters().at(MySettings::LoadChaptersIndex()), visit.remembered);
  }
}

TEST_F(Tree, TheStarsTakeAChaptersColourOnlyInTheRegularSight) {
  for (const Sight& sight : {Sight::regular, Sight::whiteOnBlack}) {
    VisitWith({Chapter::tutorial});
    MySettings::set_sight(sight);
    // With the tutorial alone complete octagram8 would refuse the tap, so everything is unlocked
    // first.
    MySettings::set_godMod(true);
    Visit(Scenes::TreeKey);
    // A reference follows the star's colour through the tap, whereas the next line keeps a copy of
    // the old one.
    const Color& star = Named("Star_0").Get<FilledPolygon>()->color;
    const Color before = star;
    Tap(At(Named("Chapter_octagram8")));
    // The regular sight has no scheme of its own and lets the chapter's colour through; a sight
    // with a scheme keeps the star as it was.
    EXPECT_EQ(star, sight.scheme ? before : Chapter::octagram8.scheme().backgroundColor);
  }
}

TEST_F(Tree, EveryLinkOpensOnceHereAndOnTheWishlistScreen) {
  VisitWith({Chapter::tutorial});
  TapButton(ShapeName::discord);
  TapButton(ShapeName::steam);
  // On the tree this icon opens no link but the wishlist screen, where the same icon leads to the
  // store. That makes five links: two from here and three from there.
  TapButton(ShapeName::heartSteam);
  ASSERT_EQ(scene().name(), Scenes::WishlistKey);
  for (const ShapeName icon : {ShapeName::discord, ShapeName::heartSteam, ShapeName::globe}) {
    TapButton(icon);
  }
  const Config& config = Config::Packaged();
  // Only the beginning is compared, which leaves room for whatever is appended to the store's
  // address.
  const auto store = testing::StartsWith(config.store_page);
  EXPECT_THAT(driver().device.links,
              ElementsAre(config.community, store, config.community, store, config.site));

  TapButton(ShapeName::back);
  EXPECT_EQ(scene().name(), Scenes::TreeKey);
}

TEST_F(Tree, TheGameServiceShowsWhatWasReportedAndShutsTheTreeOut) {
  VisitWith({Chapter::tutorial});
  SharedStartups::SubmitChapter(Chapter::octagram8, 0.999f);
  SharedStartups::SubmitAchievementPlayCard();
  SharedStartups::SubmitScore(61);

  TapButton(ShapeName::achievements);
  // The share is cut off, not rounded: 0.999 gives 99%, so an unfinished chapter does not look
  // finished.
  EXPECT_EQ(TextOf(Named("Achievement_octagram")), "99%");
  EXPECT_EQ(TextOf(Named("Achievement_playCard")), "100%");
  EXPECT_EQ(TextOf(Named("Achievement_crafter")), "0%");
  // Both taps aim at buttons under the open screen and must not get through to the tree.
  TapNode("Chapter_tetragon");
  TapButton(ShapeName::settings);
  ASSERT_EQ(scene().name(), Scenes::TreeKey);
  driver().Wait(0.3f);
  TapButton(ShapeName::close);

  TapButton(ShapeName::leaderboardCup);
  EXPECT_EQ(TextOf(Named("Score")), "61");
}

TEST_F(Tree, TheBackKeyClosesAGameServiceScreenBeforeItQuits) {
  VisitWith({Chapter::tutorial});
  TapButton(ShapeName::leaderboardCup);
  ASSERT_TRUE(Shows("GameServiceScreen"));
  driver().Back();
  EXPECT_FALSE(Shows("GameServiceScreen"));
  EXPECT_FALSE(engine().quitting());
  // The first press was used up by closing the screen, so it takes a second one to quit.
  driver().Back();
  EXPECT_TRUE(engine().quitting());
}

TEST_F(Tree, TheBackKeyQuitsFromTheExitScene) {
  Visit(Scenes::ExitKey);
  driver().Back();
  EXPECT_TRUE(engine().quitting());
}

}  // namespace
}  // namespace quorin
