/*
 * Plays through the puzzle editor by taps, drags and keys, and checks the board, the palette, the
 * tray of small cards, the button strip and the colour scheme. Each test starts on a new, empty
 * puzzle, and many steps depend on what the earlier taps left open, selected or hidden. Waits let
 * animations and scrolling move on before the result is read.
 */
#include "editor/editor_test.h"

namespace quorin {
namespace {

using enum ShapeName;

class Composing : public EditorTest {
 protected:
  void SetUp() override {
    // The base has to be set up first, since opening a new puzzle already needs the running game.
    EditorTest::SetUp();
    NewPuzzle();
  }

  // The number of corners tells the frame's form: a hexagonal board has 6, the frame of an empty
  // board another number.
  std::size_t FrameCorners() { return Named("ProjectionNode").Get<Polyline>()->points().size(); }
  float Scrolled() { return The<CardSelectNode>().scrollPosition().y; }

  /// No shape on the screen is left in a colour of another scheme.
  void ExpectAllIn(const ColorScheme& scheme) {
    EXPECT_EQ(scene().camera().background, scheme.backgroundColor);
    const auto [background, outline, selection, highlight] = scheme;
    for (const VectorShape* shape : scene().root().FindAll<VectorShape>()) {
      // The shapes of the visible scheme button are left out of the comparison with the current
      // scheme.
      if (shape->node().FindAbove<ButtonShaper>() == FindButton(schemeSwitcher) &&
          Shows(schemeSwitcher)) {
        continue;
      }
      EXPECT_THAT(shape->color,
                  testing::AnyOf(background, outline, selection, Lerp(background, outline, 0.5f)))
          << shape->node().parent()->name;
    }
  }
};

TEST_F(Composing, OnlyABoardThatShowsSomethingCanBeShared) {
  EXPECT_FALSE(IsEnabled(shareSolid));
  AddCards({0, 0});
  EXPECT_FALSE(IsEnabled(shareSolid)) << "cards arrive hidden";
  TapCard(0);
  EXPECT_TRUE(IsEnabled(shareSolid));
  TapCard(1);
  EXPECT_FALSE(IsEnabled(shareSolid)) << "the twins cancel";
  // A disabled button has to ignore the tap, so no picture may appear in the album.
  TapButton(shareSolid);
  EXPECT_FALSE(exists(InAlbum("")));

  // Once one twin is turned the two no longer cover each other, so the board shows something
  // again.
  Turn(1, By::kTaps);
  EXPECT_TRUE(IsEnabled(shareSolid));
  TapCard(1);
  EXPECT_TRUE(IsEnabled(shareSolid)) << "one is hidden, the other stays";
  TapButton(minusSolid);
  // Removes the card that was still visible. The hidden one remains, and the board shows nothing.
  TapCard(0);
  EXPECT_FALSE(IsEnabled(shareSolid));
}

TEST_F(Composing, TwelveCardsAreTheLimitAndTheirTrayFitsBesideTheBoard) {
  // Thirteen cards of one kind are asked for, one more than fits.
  AddCards(std::vector(13, 1));
  EXPECT_EQ(cards().size(), 12);
  const Node& tray = Named("Minicards");
  // The tray must begin to the right of the board's edge and end before the edge of the screen.
  EXPECT_GT(tray.position.x - tray.size().x / 2, The<MapNode>().renderDiameter() / 2);
  EXPECT_LT(tray.position.x + tray.size().x / 2, scene().camera().VisibleSize().x / 2);
}

TEST_F(Composing, TheFirstCardDecidesTheFormOfPaletteAndBoardUntilTheLastIsRemoved) {
  const std::size_t round_frame = FrameCorners();
  TapButton(plusSolid);
  EXPECT_EQ(Offered().size(), kAllCards);
  Drag(At({-6.3f, -2}), At({-6.3f, 2}));
  EXPECT_GT(Scrolled(), 3);
  EXPECT_TRUE(cards().empty()) << "a drag is no pick";

  // The first pick narrows the palette to the cards of its form. The list is then much shorter, so
  // the scroll position has to return to the top.
  TapCell(kFirstHexagon);
  EXPECT_EQ(Offered().size(), 6);
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_EQ(FrameCorners(), 6);
  TapBackground();

  // Shows the card; the second tap, in remove mode, takes it off the board.
  TapCard(0);
  TapButton(minusSolid);
  TapCard(0);
  EXPECT_EQ(Offered().size(), kAllCards);
  EXPECT_EQ(FrameCorners(), round_frame);
}

TEST_F(Composing, HoweverRemoveModeEndsItsButtonStandsStraight) {
  EXPECT_FALSE(IsEnabled(minusSolid));
  AddCards({0});
  const Node& button = Named("RemoveButton");
  // The order matters: the last ending removes the only card. The first two leave it in place, so
  // that remove mode can be entered again.
  const std::function<void()> endings[] = {[&] { TapButton(minusSolid); }, [&] { AddCards({}); },
                                           [&] { TapCard(0); }};
  for (const auto& end : endings) {
    TapButton(minusSolid);
    driver().Wait(0.05f);
    // The button must be caught in motion here, or the check for a straight button below would
    // prove nothing.
    EXPECT_NE(button.rotation.z, 0);
    end();
    driver().Wait(0.05f);
    EXPECT_FALSE(The<Minicards>().editing());
    EXPECT_EQ(button.rotation.z, 0);
  }
  EXPECT_FALSE(IsEnabled(minusSolid));
}

TEST_F(Composing, TheBackgroundClosesWhatIsOpenBeforeItClearsTheSelection) {
  AddCards({0});
  TapCard(0);
  TapButton(dot);
  // The tap falls on a spot of the board where it could turn the card, but with the strip open it
  // only closes the strip.
  Tap(OnBoard(0));
  EXPECT_FALSE(Shows("PauseNode"));

  TapButton(dot);
  TapButton(plusSolid);
  EXPECT_FALSE(Shows("PauseNode")) << "the palette would lie on the strip";
  Tap(OnBoard(0));
  EXPECT_FALSE(Shows("CardSelectNode"));
  EXPECT_TRUE(Shows(dot) && Shows(shareSolid));
  EXPECT_EQ(model().history().size(), 1) << "neither tap turned the card";

  EXPECT_TRUE(model().selectedCardId());
  // With nothing left open, the same kind of tap now clears the selection.
  TapBackground();
  EXPECT_FALSE(model().selectedCardId());
}

TEST_F(Composing, EachOfSixSchemesAlsoReachesWhatWasHidden) {
  AddCards({0, 1});
  TapCard(0);
  const ColorScheme first = model().scheme;
  for (int tap = 1; tap <= 6; ++tap) {
    SCOPED_TRACE(tap);
    // Odd taps switch the scheme with the strip open and check with it closed; even taps do the
    // reverse. The palette is closed at each switch. Colours must therefore also reach what is
    // hidden at that moment.
    if (tap % 2) TapButton(dot);
    TapButton(schemeSwitcher);
    // The five schemes in between all differ from the first, and the sixth tap comes back to it.
    EXPECT_EQ(model().scheme == first, tap == 6);
    tap % 2 ? TapBackground() : TapButton(dot);
    ExpectAllIn(model().scheme);
    TapButton(plusSolid);
    ExpectAllIn(model().scheme);
    TapBackground();
  }
}

TEST_F(Composing, TheToastLiesOnTopAndFollowsTheScheme) {
  AddCards({0});
  TapCard(0);
  TapButton(shareSolid);
  // The scheme changes and the palette opens while the toast is up, so it has to take the new
  // colours and stay above shapes that come later.
  TapButton(schemeSwitcher);
  TapButton(plusSolid);
  TextNotificationNode& toast = The<TextNotificationNode>();
  const FilledPolygon* box = toast.shapeGO().FindFirst<FilledPolygon>();
  EXPECT_EQ(box->color, model().scheme.outlineColor);
  for (const VectorShape* shape : scene().root().FindAll<VectorShape>()) {
    EXPECT_LE(shape->sorting_order, box->sorting_order);
  }
}

TEST_F(Composing, TheOpenPaletteKeepsBetweenScreenEdgeAndBoardAtAnySize) {
  TapButton(plusSolid);
  Flick(At({-6.3f, -3}), At({-6.3f, 3}));
  driver().Wait(3);
  // The flick should have brought the end of the list into view, as the last card now has a cell.
  // Otherwise the scroll check below would start from too small a value.
  ASSERT_TRUE(Offered().back().cell);

  // One very wide screen, one taller than wide, and then 1280 by 720.
  for (const PixelSize size : {PixelSize{2560, 720}, {600, 1000}, {1280, 720}}) {
    driver().Resize(size);
    driver().Frame();
    CardSelectNode& palette = The<CardSelectNode>();
    // A new size can shorten the scrollable range, and the old position must not be left beyond
    // its end.
    EXPECT_LE(Scrolled(), palette.concentOffsetSize().y);
    const float centre = palette.node().world_position().x;
    const float half = palette.viewPortSize().x / 2;
    EXPECT_GT(At({centre - half, 0}).x, 0);
    // The board is centred at 0, so its left edge is at minus its radius. The palette's right edge
    // must stay to the left of that.
    EXPECT_LT(centre + half, -The<MapNode>().renderDiameter() / 2);
    for (const PathCell* cell : palette.node().FindAll<PathCell>()) {
      EXPECT_LT(std::abs(cell->position().x) + cell->diameter() / 2, half);
    }
  }
}

TEST_F(Composing, RestartEmptiesTheBoardAndTheStripLeadsOut) {
  const ColorScheme first = model().scheme;
  AddCards({0});
  TapButton(schemeSwitcher);
  TapButton(dot);
  TapButton(restartSolid);
  driver().Wait(0.2f);
  EXPECT_TRUE(cards().empty());
  // Restarting resets the colour scheme along with the cards.
  EXPECT_EQ(scene().camera().background, first.backgroundColor);

  TapButton(dot);
  TapButton(levelpack);
  EXPECT_EQ(scene().name(), Scenes::EditorChapterScene);
  // The strip has just led out of the editor, so a new puzzle is opened to try the other exit.
  NewPuzzle();
  TapButton(dot);
  TapButton(tree);
  EXPECT_EQ(scene().name(), Scenes::TreeKey);
}

TEST_F(Composing, NothingOfTheEditorListensOnceTheBackKeyHasLeftIt) {
  AddCards({0});
  TapCard(0);
  Tap(OnBoard(0));
  driver().Back();
  AwaitScene(Scenes::TreeKey);

  // Works through the settings and a whole level after leaving. Anything of the editor still
  // listening would be reached by these taps, flicks and changes although its scene is gone.
  TapButton(settings);
  TapButton(sightFilled);
  driver().Wait(0.4f);
  Flick({400, 300}, {700, 300});
  driver().Wait(1);
  TapButton(ShapeName::close);
  driver().Wait(0.4f);
  TapButton(back);
  TapNode("Chapter_hexagon36");
  AwaitPlayable();
  // The level shows its own white background and can be solved, so nothing carried over from the
  // editor disturbs it.
  EXPECT_EQ(scene().camera().background, kWhite);
  Solve();
}

}  // namespace
}  // namespace quorin
