/*
 * Checks that the board, the tray and the overlay on the selected card keep agreeing with the
 * model. Input arrives as taps and drags on the board, becomes moves in the model's history, and
 * is then animated. The tests look at the history right after the input and at the picture once
 * the animations are over. Several of them cut in halfway through a turn, where picture and model
 * differ for a while. The last test builds its own scene around an empty puzzle to watch the tray
 * alone.
 */
#include <numbers>

#include "gameplay/mutable_model.h"
#include "support/game_test.h"

namespace quorin {
namespace {

using Step = Card::Transformation;

// A quarter turn in radians, which is one step for a square card.
constexpr float kQuarter = std::numbers::pi_v<float> / 2;
// A point in window pixels that hits neither card nor button; a tap there clears the selection.
constexpr Vec2 kNowhere{640, 715};

/// A level of four square cards, the first of them shown and selected.
class BoardTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Play(Chapter::tetragon, 20);
    TapTile(Id(0));
    driver().Wait(1);
  }

  // The index follows the order of cards in the level; one out of range makes at() throw.
  Identifier Id(int index) { return model().level().map.cards.at(index).id; }
  Step LastMove() { return model().history().back().transformation; }

  // Call this after an action that may have started an animation. It waits first, then compares
  // tiles, sprites and overlay with the model, so that a leftover angle or a stale card shows up.
  void ExpectEverythingAtRestShowsTheModel() {
    driver().Wait(1);
    for (const Card& card : model().transformedMap().cards) {
      const std::optional<Card> now = model().CurrentCard(card.id);
      const MSprite& sprite = *model().FindSprite(card.id);
      EXPECT_EQ(Tile(card.id).card(), now);
      EXPECT_EQ(Tile(card.id).node().rotation.z, 0);
      EXPECT_FALSE(sprite.IsBusy());
      EXPECT_EQ(sprite.visible(), card.visible);
      EXPECT_EQ(sprite.transform(), model().AffineTransformFor(card));
    }
    const auto selected = model().selectedCardId();
    const std::optional<Card>& outlined = The<ProjectionNode>().card();
    ASSERT_EQ(outlined.has_value(), selected.has_value());
    // The assertion above makes both optionals empty or both full, so outlined has a value
    // whenever selected has one.
    EXPECT_TRUE(!selected || outlined->shape == model().CurrentCard(*selected)->shape);
    EXPECT_EQ(The<ProjectionNode>().rotation(), 0);
  }
};

TEST_F(BoardTest, TapsTurnOneStepAndAreIgnoredWhileTheCardTurns) {
  Tap(OnBoard(2));
  EXPECT_EQ(LastMove(), Step::Rotate(-1));
  Tap(OnBoard(2));
  // One move comes from the tile tapped in SetUp and one from the first tap here; had the second
  // tap counted, there would be 3.
  EXPECT_EQ(model().history().size(), 2u);

  driver().Wait(0.4f);
  Tap(OnBoard(2), PointerButton::kSecondary);
  EXPECT_EQ(LastMove(), Step::Rotate(1));
  ExpectEverythingAtRestShowsTheModel();
}

TEST_F(BoardTest, ADragTurnsCardAndOverlayAndCountsItsLastStretch) {
  DragRound(0.6f);
  EXPECT_NEAR(model().selectedCardNode()->radians, 0.6, 1e-3);
  EXPECT_NEAR(The<ProjectionNode>().rotation(), 0.6, 1e-3);
  // The release lies further on than the last move. At 2.84 radians the card is 1.81 steps round,
  // which gives 2, while the 0.6 seen before would give 0.
  driver().Up(OnBoard(2 * kQuarter - 0.3f));
  EXPECT_EQ(LastMove(), Step::Rotate(2));
  ExpectEverythingAtRestShowsTheModel();
}

TEST_F(BoardTest, APressPicksTheOnlyCardButNotOneThatIsFadingOut) {
  Tap(kNowhere);
  EXPECT_FALSE(model().selectedCardId());
  Tap(OnBoard(1));
  EXPECT_EQ(model().selectedCardId(), Id(0));
  // The press that picks the card does not turn it as well, and is recorded as a turn by no steps.
  EXPECT_EQ(LastMove(), Step::Rotate(0));

  TapTile(Id(0));
  // No wait comes before this press, so the card is still fading when it is hit.
  Tap(OnBoard(1));
  EXPECT_FALSE(model().selectedCardId());
  EXPECT_EQ(LastMove(), Step::Visible(false));
}

TEST_F(BoardTest, AmongSeveralCardsAPressPicksTheFirstUnderIt) {
  TapTile(Id(1));
  driver().Wait(1);
  int second_picks = 0;
  // From 0.1 to 6.1 in steps of 0.4 this tries 16 points around the circle.
  for (float angle = 0.1f; angle < 4 * kQuarter; angle += 0.4f) {
    Tap(kNowhere);
    const Vec2 point = Euclid::AtCircleRad(Vec2(0), angle, 1.5f);
    std::optional<Identifier> under;
    // Card 0 is tested last and overwrites card 1, so it wins where both lie under the point.
    for (const int i : {1, 0}) {
      // Sprites measure in units of which 320 make 7.5 on the board: a distance of 1.5 becomes 64.
      if (model().FindSprite(Id(i))->IsTouchingShapes(point * 320.0f / 7.5f)) under = Id(i);
    }
    Tap(At(point));
    driver().Frame();
    EXPECT_EQ(model().selectedCardId(), under) << angle;
    second_picks += under == Id(1);
  }
  // Without a hit on the second card the loop would say nothing about choosing between the two.
  EXPECT_GT(second_picks, 0);
}

TEST_F(BoardTest, WhateverInterruptsATurnTrayAndOverlayEndUpShowingTheModel) {
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"undo", [&] { TapButton(ShapeName::undo); }}, {"hide", [&] { TapTile(Id(0)); }},
      {"another card", [&] { TapTile(Id(1)); }},     {"no card", [&] { Tap(kNowhere); }},
      {"preview", [&] { TapNode("PreviewNode"); }},  {"pause", [&] { driver().Back(); }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    // The interruption before may have left another card selected, or none.
    if (model().selectedCardId() != Id(0)) TapTile(Id(0));
    Tap(OnBoard(0));
    // The turn has begun by now but is not over, so the interruption falls into its middle.
    driver().Wait(0.1f);
    interrupt();
    ExpectEverythingAtRestShowsTheModel();
  }
}

TEST_F(BoardTest, PausingInMidDragDropsTheCardBack) {
  DragRound(1.3f);
  driver().Back();
  driver().Move(OnBoard(1.5f));
  driver().Up(OnBoard(1.5f));
  // The drag of 1.3 radians, 0.83 of a step, would have counted as a move if released normally.
  // Only the move from SetUp remains.
  EXPECT_EQ(model().history().size(), 1u);
  ExpectEverythingAtRestShowsTheModel();
}

TEST_F(BoardTest, ABoardSwitchedOffDuringATurnStaysOff) {
  Tap(OnBoard(0));
  // The end of the turn must not switch the board on again.
  The<MapNode>().set_isUserInteractionEnabled(false);
  driver().Wait(1);
  EXPECT_FALSE(The<MapNode>().isUserInteractionEnabled());
}

TEST_F(BoardTest, AnIdleBoardIsNeitherRedrawnNorJudgedAgain) {
  int redraws = 0;
  const Subscription counting = The<MapNode>().redrawn.Connect([&](const auto&) { ++redraws; });
  driver().Up(DragRound(0.3f));  // A move that changes nothing.
  driver().Wait(1);
  // This shows that the counter works, and resets it so that the idle time is counted alone.
  EXPECT_GT(std::exchange(redraws, 0), 0);

  const float judged = model().diffDetector().lastTime();
  driver().Wait(2);
  EXPECT_EQ(redraws, 0);
  EXPECT_EQ(model().diffDetector().lastTime(), judged);
}

TEST_F(BoardTest, ThePressedPreviewPutsTheTargetOnTheBoard) {
  PathSet shown;
  const Subscription watching = The<MapNode>().redrawn.Connect([&](const auto& p) { shown = p; });
  const auto area = [](const PathSet& p) { return Clipping::Area(Clipping::Xor(p, {}, 6)); };
  // Areas grow with the square of a length, so the factor from level units to board units is
  // applied twice.
  constexpr double kScale = 7.5 / 320 * 7.5 / 320;

  driver().Down(At(Named("PreviewNode")));
  EXPECT_NEAR(area(shown), area(model().level().map.XORPath()) * kScale, 0.01);
  EXPECT_FALSE(Shows("CardOutline"));
  // Letting go anywhere ends the preview, even away from its node.
  driver().Up(kNowhere);
  EXPECT_NEAR(area(shown), area(model().transformedMap().XORPath()) * kScale, 0.01);
  EXPECT_TRUE(Shows("CardOutline"));
}

TEST_F(GameTest, TheTrayLaysOutRowsAndANewTileTakesTheFreedPlace) {
  const Level level = MapName::octagramOf8(1).level();
  const auto puzzle = NewMutableModel(Level{.map = {Level::standardSize}}, {1, Chapter::editor});
  Open([&](Scene& scene) { AddMinicards(scene).Load(puzzle); });
  const auto add = [&] { puzzle->addCard(level.map.cards.front().copyWithNewId()); };
  Minicards& tray = The<Minicards>();
  EXPECT_EQ(tray.node().size(), Vec2(0));

  for (int i = 0; i < 5; ++i) add();
  // Tiles are 1.5 wide and high in two columns, so five of them fill three rows: 2 * 1.5 = 3 by 3
  // * 1.5 = 4.5.
  EXPECT_EQ(tray.node().size(), Vec2(3, 4.5f));
  // The second tile is centred in the right column of the top row, at 1.5 / 2 = 0.75 and 4.5 / 2 -
  // 0.75 = 1.5.
  EXPECT_EQ(tray.minicards()[1]->node().position, Vec3(0.75f, 1.5f, 0));

  tray.set_editing(true);
  driver().Wait(0.1f);
  // While editing, a tap removes the tile and so frees the second place.
  TapNode(tray.minicards()[1]->node());
  add();
  EXPECT_EQ(tray.minicards()[1]->card().id, puzzle->level().map.cards.back().id);
  // A tile added during editing needs its own X at once, as the others already have theirs.
  EXPECT_TRUE(tray.minicards()[1]->node().Child("X"));

  tray.set_editing(false);
  driver().Frame();
  EXPECT_FALSE(Shows("X"));
  EXPECT_EQ(tray.minicards()[0]->node().rotation.z, 0);
}

}  // namespace
}  // namespace quorin
