/*
 * Tests a pager of six pages, each a scrolling column of cells, by dragging, flicking and tapping
 * with a simulated pointer. Sideways gestures turn the pager, and vertical ones scroll the page
 * under it. ColumnPage is both the page and the source of its table: DidScroll hands the scroll
 * position to the table, which asks back for bounds and cells. The tests read the outcome from the
 * pager's position and from the cells shown and tapped on the first page.
 */
#include <gmock/gmock.h>

#include "interface/list_cell.h"
#include "interface/scene_kit.h"
#include "interface/scroll_physics.h"
#include "interface/scrolling_page.h"
#include "interface/table.h"
#include "support/engine_test.h"

namespace quorin {
namespace {

using testing::ElementsAre;

/// A column of twenty cells, two units apart, behind a window from y = 3 down to -3.
class ColumnPage : public ScrollingPage, ITableSource<ListCell> {
 public:
  // The content is 40 high and the window 6, which leaves 34 to scroll.
  static constexpr float kRange = 34;

  explicit ColumnPage(Node& node) : ScrollingPage(node) {
    SetWindow(table.size(), 3);
    table.Register([this]() -> ListCell& { return content().AddChild("").Add<ListCell>(); },
                   "Cell");
    // Comes last because the table calls back into this page for its cells, which needs the
    // factory registered above and all members constructed.
    table.ReloadData();
  }

  std::vector<int> Shown() const {
    std::vector<int> indexes;
    // Reused cells hang under the content in no useful order, hence the sorting below.
    for (const ListCell* cell : content().FindAll<ListCell>()) indexes.push_back(cell->index);
    std::ranges::sort(indexes);
    return indexes;
  }

  using ScrollingPage::SetWindow;

  Table<ListCell> table{{10, 6}, this};
  std::vector<int> tapped;

 private:
  using Cells = Table<ListCell>;

  Vec2 ContentSize() const override { return {2, 40}; }
  void DidScroll() override { table.set_contentOffset(scrollPosition()); }

  Vec2 ContentSize(const Cells&) const override { return ContentSize(); }
  int NumberOfItems(const Cells&) const override { return 20; }
  // The first pair is the centre and the second the size, with y counted downwards from the top of
  // the list. Cell 3 has its centre at 7 and reaches from 6 to 8.
  ItemBounds BoundsForItemAt(const Cells&, int i) const override {
    return {{0, 2 * i + 1}, {2, 2}};
  }
  void ClearTableNode(Cells&) override { content().DestroyChildren(); }
  ListCell& CellForRow(Cells& cells, int index) override {
    ListCell& cell = *cells.DequeueReusableCell("Cell");
    cell.SetDiameter(1.8f);
    // The listener is added each time a cell is handed out. A cell that still had the one of its
    // former row would report two indexes for one tap.
    cell.button().tapAction.AddListener([=, this] { tapped.push_back(index); });
    cell.node().SetParent(content());
    return cell;
  }
};

class PagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Open([&](Scene& scene) {
      StartScene(scene);
      pager = &AddScreenPager(scene.root(), "Pager");
      std::vector<PresentationNodeBase*> pages(6);
      for (auto& each : pages) each = &scene.Add("Page").Add<ColumnPage>();
      pager->LoadPages(pages);
      page = static_cast<ColumnPage*>(pages[0]);
    });
  }

  float Scrolled() const { return page->scrollPosition().y; }

  EndlessScrollNode* pager = nullptr;
  ColumnPage* page = nullptr;
};

TEST_F(PagerTest, ThePagesWrapAround) {
  pager->set_scrollPosition(5.5f);
  const auto [a, b, alpha] = pager->transitionIndexes();
  EXPECT_EQ(std::tuple(a, b, alpha), std::tuple(5, 0, 0.5f));
  EXPECT_EQ(pager->pages()[5]->presentation(), 0.5f);
  // Halfway between the last page and the first, the first lies half a window to the right of the
  // middle, at 640 + 640.
  EXPECT_FLOAT_EQ(At(page->node()).x, 1280);

  for (const auto& [position, index] :
       {std::pair(5.5f, 0), {-1, 5}, {2.5f, 2}, {3.5f, 4}, {-1e-9f, 0}}) {
    pager->set_scrollPosition(position);
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 5.5 gives 6, which wraps
    // around to 0.
    EXPECT_EQ(pager->boundIndex(), index) << position;
  }
}

TEST_F(PagerTest, ASlowSwipeSettlesOnTheNearestPage) {
  for (const auto& [pages, expected] : {std::pair(0.4f, 0), {0.6f, 1}}) {
    Drag({1200, 360}, {1200 - 1280 * pages, 360}, 40);
    driver().Wait(1);
    EXPECT_EQ(pager->scrollPosition(), expected);
  }
}

TEST_F(PagerTest, AFlickTurnsExactlyOnePage) {
  Flick({500, 360}, {600, 360});
  driver().Wait(1);
  // The finger covers less than a tenth of a page, so it is the speed that turns it. The position
  // itself is not wrapped; only boundIndex turns -1 into 5.
  EXPECT_EQ(pager->scrollPosition(), -1);
  EXPECT_EQ(pager->boundIndex(), 5);
}

TEST_F(PagerTest, APressReachesACellUnlessItTurnsIntoADrag) {
  // Nine pixels of movement still count as a press and twenty make a drag. Both presses are heard,
  // but only the first, on cell 1, is a tap.
  Drag(At({0, 0}), At({0, 0}) + Vec2(9, 0));
  Drag(At({0, 2}), At({0, 2}) + Vec2(20, 0));
  EXPECT_THAT(page->tapped, ElementsAre(1));
  EXPECT_THAT(driver().audio.played, ElementsAre("buttonTap", "buttonTap"));
}

TEST_F(PagerTest, ACellCannotBeTappedWhereTheWindowCoversIt) {
  // This moves the centre of cell 0 up to the window's edge at y = 3, so one half of it is covered
  // and the other can be tapped.
  page->set_scrollPosition({0, 1});
  Tap(At({0, 3.3f}));
  EXPECT_THAT(page->tapped, ElementsAre());
  Tap(At({0, 2.7f}));
  EXPECT_THAT(page->tapped, ElementsAre(0));
}

TEST_F(PagerTest, AVerticalFlickGlidesOnAndReusesTheCells) {
  EXPECT_THAT(page->Shown(), ElementsAre(0, 1, 2, 3));
  Flick(At({4, -2}), At({4, -1}));
  EXPECT_NEAR(Scrolled(), 0.6f, 1e-3);
  driver().Wait(4);
  // A glide at 12 units a second covers 12 / 2.002 = 5.994 and stops 0.02 short, at about 6.574.
  // The window then reaches to 12.574, which shows cells 3 to 6.
  EXPECT_NEAR(Scrolled(), 0.6f + 12 / 2.002f - 0.02f, 0.01);
  EXPECT_EQ(pager->scrollPosition(), 0);
  EXPECT_THAT(page->Shown(), ElementsAre(3, 4, 5, 6));
  EXPECT_EQ(scene().root().FindAll<ListCell>().size(), 6 * 4);

  Tap(At({0, 0.5f}));
  EXPECT_THAT(page->tapped, ElementsAre(4));
}

TEST_F(PagerTest, TheListResistsBeyondItsEndAndSpringsBack) {
  Drag(At({4, 3.6f}), At({4, -3}), 11);
  // A pull of 6 beyond the end, in a window of 6 with a factor of 0.3, yields 1 - 1 / 1.3 = 0.2308
  // of the window's height.
  EXPECT_NEAR(Scrolled(), -6 * 0.2308f, 1e-3);
  driver().Wait(1.2f);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(PagerTest, AGlideIntoTheEndOvershootsAndComesToRestThere) {
  page->set_scrollPosition({0, 30});
  page->CompleteGesture({0, 30});
  driver().Wait(0.3f);
  EXPECT_GT(Scrolled(), ColumnPage::kRange + 0.3f);
  driver().Wait(1.5f);
  EXPECT_EQ(Scrolled(), ColumnPage::kRange);
}

TEST_F(PagerTest, AGlideThatAimsAtTheVeryEndStopsJustShortOfIt) {
  // The distance that a glide at 8 units a second aims to cover. Started from there towards the
  // top, it aims at exactly 0, and must stop 0.02 short without being taken for an overshoot.
  const float reach = Deceleration{{0, 0}, {0, 8}, 0.998f, 0.02f}.destination().y;
  page->set_scrollPosition({0, reach});
  page->CompleteGesture({0, -8});
  driver().Wait(4);
  EXPECT_NEAR(Scrolled(), 0.02f, 1e-3);
}

TEST_F(PagerTest, AWindowThatGrowsInMidGlideKeepsTheListInItsRange) {
  page->set_scrollPosition({0, 28});
  page->CompleteGesture({0, 10});
  driver().Wait(0.1f);
  // The glide was heading for about 33, but the larger window leaves a range of only 40 - 20 = 20.
  page->SetWindow({10, 20}, 10);
  driver().Wait(4);
  EXPECT_EQ(Scrolled(), 20);
}

TEST_F(PagerTest, HiddenInMidDragItSettlesAndTakesTheNextDrag) {
  driver().Down({900, 360});
  for (const float x : {880, 800, 700}) driver().Move({x, 360});
  pager->node().set_active(false);
  // The release comes while the pager is hidden, so the pager must end the drag by itself and come
  // to rest on a whole page.
  driver().Up({700, 360});
  pager->node().set_active(true);
  driver().Wait(1);
  EXPECT_EQ(pager->state(), HVState::Enable);
  EXPECT_EQ(pager->scrollPosition(), pager->currentIndex());
}

}  // namespace
}  // namespace quorin
