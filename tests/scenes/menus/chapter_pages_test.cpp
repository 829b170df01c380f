/*
 * Tests the chapter pages through the running scene: turning and wrapping pages, scrolling a list,
 * and pressing its cells. OpenAt stores the chapter before it visits the scene, which picks its
 * page from the stored index, while OpenAlone builds one page with no pager around it.
 * SeedProgress has to come before either, as the solved levels decide what is locked. The helpers
 * search for page and cell anew at each call, because pages move and cells are reused for other
 * levels.
 */
#include "catalogue/the_game.h"
#include "engine/shapes.h"
#include "interface/page_indicator.h"
#include "scenes/menus/chapter_node.h"
#include "scenes/menus/chapter_node_scroll.h"
#include "scenes/menus/chapters_scene.h"
#include "scenes/menus/map_list_node.h"
#include "services/my_settings.h"
#include "support/game_test.h"

namespace quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{640, 400};
constexpr float kPixelsPerUnit = 72;

class ChapterPages : public GameTest {
 protected:
  void OpenAt(const Chapter& chapter) {
    MySettings::SaveChaptersIndex(chapter);
    Visit(Scenes::ChaptersKey);
    // Forgets the sounds of opening, so that a test hears only what its own input causes.
    driver().audio.played.clear();
  }

  void OpenAlone(const Chapter& chapter) {
    Open([=](Scene& scene) {
      StartScene(scene);
      Node& page = scene.Add("Page");
      page.set_size(scene.camera().VisibleSize());
      page.Add<ChapterNodeScroll>(page.Add<ChapterNode>(chapter));
    });
  }

  /// The page that is nearest to the centre.
  ChapterNode& Page() {
    // A presentation of 0 is the centre of the screen, and pages to either side differ by sign,
    // hence the absolute value.
    return *std::ranges::min(scene().root().FindAll<ChapterNode>(), {},
                             [](auto* page) { return std::abs(page->presentation()); });
  }

  /// Lets the pages come to rest, and gives the chapter that then fills the screen.
  std::string Settled() {
    driver().Wait(1);
    EXPECT_EQ(Page().presentation(), 0);
    return Page().chapter().value;
  }

  float Scroll() { return Page().scrollPosition().y; }
  float End() { return Page().concentOffsetSize().y; }

  /// The least and the greatest scroll position of the next three seconds.
  std::pair<float, float> WatchScroll() {
    std::vector<float> seen;
    // Runs the frames itself, so whatever a test checks next is the state three seconds later.
    for (int frame = 0; frame < 180; ++frame, driver().Frame()) seen.push_back(Scroll());
    return {std::ranges::min(seen), std::ranges::max(seen)};
  }

  MapListNode& List() { return *Page().node().FindFirst<MapListNode>(); }
  MapCell& Cell(int item) {
    // An item has a cell only while it is in view. Scrolling may hand the cell to another item, so
    // don't keep the reference across a scroll.
    MapCell* const cell = List().table.allCellBounds().at(item).cell;
    return cell ? *cell : throw std::runtime_error("the item is out of view");
  }

  /// Only the digits have the colour of the page.
  static bool ShowsNumber(const MapCell& cell) {
    return std::ranges::any_of(cell.node().FindAll<Drawable>(), [&](const Drawable* shape) {
      return shape->color == cell.scheme.backgroundColor;
    });
  }
};

TEST_F(ChapterPages, WrapRoundAndReopenWhereTheyWere) {
  OpenAt(Chapter::tetragon);
  TapButton(ShapeName::prev);
  EXPECT_EQ(Settled(), "octagramSame");
  EXPECT_EQ(The<PageIndicator>().currentPage(), 5);

  // After a restart the page can only come from what was stored.
  Restart();
  Visit(Scenes::ChaptersKey);
  EXPECT_EQ(Page().chapter(), Chapter::octagramSame);
  EXPECT_TRUE(ShowsNumber(Cell(1))) << "the first picture is whole";
  TapButton(ShapeName::next);
  EXPECT_EQ(Settled(), "tetragon");
  TapButton(ShapeName::tree);
  EXPECT_EQ(scene().name(), Scenes::TreeKey);
}

TEST_F(ChapterPages, AStoredIndexOutOfRangeIsWrapped) {
  // The index is wrapped into 0 to 5: 7 gives 1 and -2 gives 4. 2147483645 is only two below the
  // greatest int, so adding the six chapters to it before the division would overflow. The wrapped
  // index is also what is stored afterwards.
  for (const auto& [stored, page] : {std::pair(7, 1), {-2, 4}, {2147483645, 5}}) {
    MySettings::SaveChaptersIndex(stored);
    Visit(Scenes::ChaptersKey);
    EXPECT_EQ(Page().chapter(), TheGame::chapters()[page]) << stored;
    EXPECT_EQ(MySettings::LoadChaptersIndex(), page);
  }
}

TEST_F(ChapterPages, AFlickTurnsThePageAndASlowDragOnlyPastTheMiddle) {
  OpenAt(Chapter::tetragon);
  Flick(kMiddle, kMiddle - Vec2(100, 0));
  EXPECT_EQ(Settled(), "hexagon36");
  // 550 of 1280 pixels are 43 per cent of the width, so the page falls back. In the window of 800
  // below they are 69 per cent, and it turns.
  Drag({1100, 400}, {550, 400});
  EXPECT_EQ(Settled(), "hexagon36");

  // The same drag is more than half of a smaller window.
  driver().Resize({800, 600});
  Drag({680, 400}, {130, 400});
  EXPECT_EQ(Settled(), "octagram8");
  EXPECT_NEAR(At(*Page().node().Find("ViewPort")).y, 2 * At(Named("TreeButton")).y, 0.01);
}

TEST_F(ChapterPages, ButtonsBlendBetweenPagesUnlessTheSightHasColoursOfItsOwn) {
  const auto ink_half_way = [&] {
    OpenAt(Chapter::tetragon);
    // Tetragon and hexagon36 are neighbours at 0 and 1, so 0.5 is midway between them.
    The<EndlessScrollNode>().set_scrollPosition(0.5f);
    return FindButton(ShapeName::next)->scheme().outlineColor;
  };
  EXPECT_EQ(ink_half_way(), Lerp(Chapter::tetragon.scheme().outlineColor,
                                 Chapter::hexagon36.scheme().outlineColor, 0.5f));
  MySettings::set_sight(Sight::whiteOnBlack);
  EXPECT_EQ(ink_half_way(), kWhite);
  EXPECT_EQ(Page().scheme(), ColorScheme::whiteOnBlack);
}

TEST_F(ChapterPages, TheListGlidesOnAndBouncesAtBothEnds) {
  OpenAt(Chapter::octagram8);
  Flick(kMiddle, kMiddle - Vec2(0, 60));
  // Read straight after the release, so that only the glide is measured and not the 60 pixels of
  // the flick.
  const float let_go = Scroll();
  driver().Wait(4);
  EXPECT_NEAR(Scroll() - let_go, 5, 0.05) << "10 units a second carry 5 units";

  Flick({640, 650}, {640, 150});
  EXPECT_GT(WatchScroll().second, End() + 0.5f);
  EXPECT_NEAR(Scroll(), End(), 0.01);
  // No progress is seeded here, so the chapter is locked and the padlock takes item 0. That is why
  // item 58 is level 58 and not 59.
  EXPECT_EQ(Cell(58).levelId.n, 58);

  Flick({640, 150}, {640, 650});
  EXPECT_LT(WatchScroll().first, -0.5f);
  EXPECT_NEAR(Scroll(), 0, 0.01);

  // 400 pixels are about 5.6 units at 72 pixels each, yet the list may give way by less than 2.
  Drag({640, 200}, {640, 600});
  EXPECT_LT(Scroll(), -0.5f);
  EXPECT_GT(Scroll(), -2) << "the list resists";
  driver().Wait(2);
  EXPECT_EQ(Scroll(), 0);
  EXPECT_EQ(scene().name(), Scenes::ChaptersKey);
}

TEST_F(ChapterPages, TheWheelScrollsAndNeverStrandsTheList) {
  OpenAt(Chapter::tetragon);
  driver().Wheel(kMiddle, -3);
  EXPECT_NEAR(Scroll(), 0.9f, 1e-4);
  // Three steps of the wheel move 0.9 units, or 0.3 each, so 500 would move 150, far past the end.
  driver().Wheel(kMiddle, -500);
  EXPECT_NEAR(Scroll(), End(), 0.5);
  driver().Wheel(kMiddle, 500);
  EXPECT_NEAR(Scroll(), 0, 0.5);
}

TEST_F(ChapterPages, LevelsStandInCentredRowsOfFiveAndSix) {
  SeedProgress({Chapter::tutorial});
  // A tall window brings more rows into view, and only items in view have cells to count.
  driver().Resize({720, 1280});
  const auto rows = [&](const Chapter& chapter) {
    OpenAt(chapter);
    // Sorted by falling height, so the rows come out from top to bottom.
    std::map<float, std::vector<float>, std::greater<>> by_height;
    for (const MapCell* const cell : Page().node().FindAll<MapCell>()) {
      by_height[cell->position().y].push_back(cell->position().x);
    }
    return ListExtensions::Map(by_height, [](const auto& row) {
      // In a centred row the first and the last cell are equally far from the middle, on opposite
      // sides. A row of one must stand at 0.
      EXPECT_EQ(row.second.front(), -row.second.back());
      return row.second.size();
    });
  };
  EXPECT_THAT(rows(Chapter::tetragon), ElementsAre(5, 6, 5, 6, 1));
  EXPECT_THAT(rows(Chapter::hexagon36), ElementsAre(5, 6, 5, 6, 5, 2, 1)) << "with the padlock";
  EXPECT_THAT(rows(Chapter::tetragonSame), ElementsAre(5, 6, 5, 6, 5, 6, 5, 5));
  EXPECT_NEAR(List().table.contentSize().y, 18.038f, 1e-3);
}

TEST_F(ChapterPages, ALockedChapterRefusesEveryCell) {
  SeedProgress({Chapter::tutorial});
  OpenAt(Chapter::hexagon36);
  for (const int item : {0, 1, 2}) TapNode(Cell(item).node());
  EXPECT_EQ(scene().name(), Scenes::ChaptersKey);
  EXPECT_THAT(driver().audio.played, ElementsAre("locked", "locked", "locked"));

  EXPECT_FALSE(ShowsNumber(Cell(0)));
  EXPECT_EQ(Cell(0).scheme, Page().scheme());
  // The padlock in item 0 shifts the levels by one: item 1 is level 1. It wears the colours of the
  // page, the locked levels do not.
  EXPECT_EQ(Cell(1).levelId.n, 1);
  EXPECT_NE(Cell(1).scheme.outlineColor, Page().scheme().outlineColor);
}

TEST_F(ChapterPages, ACellOpensItsLevelAndTheFirstIntroducesTheChapter) {
  SeedProgress({Chapter::tutorial, Chapter::tetragon});
  OpenAt(Chapter::octagram8);
  TapNode(Cell(0).node());
  EXPECT_EQ(scene().name(), Scenes::InterChapterKey);
  EXPECT_EQ(Scenes::chapter(), Chapter::octagram8);

  // By the end of the list every cell has shown other levels before.
  OpenAt(Chapter::octagram8);
  // Small steps make the cells pass from level to level on the way, 18 units in all if the list is
  // long enough.
  for (int turn = 0; turn < 60; ++turn) driver().Wheel(kMiddle, -1);
  TapNode(Cell(56).node());
  EXPECT_EQ(scene().name(), Scenes::GameKey);
  // This chapter is open and has no padlock, so items count from 0 and levels from 1: item 56 is
  // level 57.
  EXPECT_EQ(model().levelId(), (LevelIdentifier{57, Chapter::octagram8}));
  EXPECT_THAT(driver().audio.played, ElementsAre("buttonTap"));
}

TEST_F(ChapterPages, ACellUnderTheTopBandCannotBePressed) {
  SeedProgress({Chapter::tutorial});
  OpenAt(Chapter::tetragon);
  // Moves the list by up to 2.1 units. Item 1 still has a cell then, or Cell would throw, but the
  // press on it must go nowhere.
  driver().Wheel(kMiddle, -7);
  TapNode(Cell(1).node());
  EXPECT_EQ(scene().name(), Scenes::ChaptersKey);
  EXPECT_THAT(driver().audio.played, IsEmpty());
}

TEST_F(ChapterPages, ASolvedCellTurnsOverOnce) {
  SeedProgress({Chapter::tutorial, Chapter::tetragon}, {MapName::octagramOf8(1)});
  OpenAt(Chapter::octagram8);
  driver().Wait(1);
  EXPECT_TRUE(ShowsNumber(Cell(0)));
  // One second in, the cell is already turning but still shows its number. The picture is there a
  // second later.
  EXPECT_GT(Cell(0).node().rotation.y, 30);
  EXPECT_EQ(Cell(1).node().rotation.y, 0);
  driver().Wait(1);
  EXPECT_FALSE(ShowsNumber(Cell(0)));

  // Scrolled away in mid-turn: its cell serves another level, and it comes back as a picture.
  driver().Wheel(kMiddle, -100);
  driver().Wheel(kMiddle, 100);
  driver().Wait(0.5f);
  // Looks at each cell and not just the first, since a reused one could carry the turn or the
  // picture over to another level.
  for (const MapCell* const cell : Page().node().FindAll<MapCell>()) {
    EXPECT_EQ(ShowsNumber(*cell), cell->levelId.n != 1);
    EXPECT_EQ(cell->node().rotation.y, 0);
  }
}

TEST_F(ChapterPages, ALevelWithoutAGridShowsItsOutline) {
  MySettings::set_godMod(true);
  OpenAlone(Chapter::hexagon);
  driver().Wait(3);
  EXPECT_FALSE(ShowsNumber(Cell(0)));
  // A shape with an empty mesh would be found as well, but would draw nothing.
  EXPECT_FALSE(Cell(0).node().FindFirst<FilledPolygon>()->mesh().indices.empty());
  EXPECT_THAT(log.lines(), testing::Contains("addRegularPreviewhexagon"));
}

TEST_F(ChapterPages, APageWithoutAPagerIsDraggedAndPressedByItself) {
  SeedProgress({Chapter::tutorial});
  OpenAlone(Chapter::tetragon);
  // Keeps the place and not the cell, since the drag moves the list. The drag starts on a cell and
  // must not press it.
  const Vec2 cell = At(Cell(13).node());
  Drag(cell, cell - Vec2(0, 2 * kPixelsPerUnit));
  driver().Wait(1);
  // The drag is 2 units long in ten steps of 0.2, and losing the first leaves 1.8.
  EXPECT_NEAR(Scroll(), 1.8f, 0.01) << "the first step of ten only starts the drag";
  TapNode(Cell(13).node());
  EXPECT_EQ(model().levelId().n, 14);
}

}  // namespace
}  // namespace quorin
