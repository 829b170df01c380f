/*
 * Plays whole moves on a two-card tutorial level and watches them from three sides: the
 * notifications posted, the sounds and ticks counted by the player, and the picture drawn. A move
 * goes into the history and is announced at once, while its sprite catches up over later
 * UpdateDeltaTime calls, so tests either step the frames themselves or call Settle. Further tests
 * cover undo, the check for a solved board, the colour scheme, neighbouring levels, editing and
 * malformed cards.
 */
#include "gameplay/model.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <string>

#include "base/log.h"
#include "gameplay/mutable_model.h"
#include "gameplay/notification_center.h"
#include "support/geometry_matchers.h"
#include "support/playing.h"
#include "support/recording_player.h"

namespace quorin {
namespace {

using Step = Card::Transformation;
using testing::ElementsAre;
using testing::IsEmpty;

/// The second tutorial level: A is to be shown as it lies, B shown and turned by two steps.
class ModelTest : public testing::Test {
 protected:
  // Runs after the members are built, so posts made while the model is constructed are not
  // recorded.
  ModelTest() {
    for (const auto name : {Notification::selectedIdChanged, Notification::historyChanged,
                            Notification::cardChanged, Notification::cardsChanged}) {
      subscriptions.push_back(NotificationCenter::Default().AddObserver(
          name, [this](const Notification& post) { posts.push_back(Describe(post)); }));
    }
  }

  // Turns a post into a short text by trying its payload types in turn. A selectedIdChanged with
  // nothing after it means the selection was cleared.
  std::string Describe(const Notification& post) const {
    const std::string name(post.name);
    if (const auto* id = post.As<Identifier>()) return name + (*id == a ? " A" : " B");
    if (const auto* card = post.As<Card>()) return name + (card->visible ? " shown" : " hidden");
    return name;
  }

  // Spots covered by an even number of cards do not count, as in the picture the player sees.
  double DrawnArea() const { return Clipping::Area(model.VisibleMap().XORPath()); }

  RecordingPlayer player;
  const LevelIdentifier level_id{2, Chapter::tutorial};
  MutableModel model{level_id.GetLevel().value(), level_id, player};
  const Identifier a = model.level().map.cards[0].id;
  const Identifier b = model.level().map.cards[1].id;
  std::vector<std::string> posts;
  // Declared last and so destroyed first: the observers are gone before the posts they write to.
  std::vector<Subscription> subscriptions;
};

TEST_F(ModelTest, WhatChangesNothingIsNeitherRecordedNorAnnounced) {
  model.Undo();
  model.setVisible(false, a);
  // An identifier that belongs to no card is ignored like a change to the state a card already
  // has.
  model.setVisible(true, Identifier::New());
  model.set_selectedCardId(std::nullopt);
  EXPECT_EQ(model.PerformTransformation(Step::Rotate(1)), std::nullopt);
  EXPECT_THAT(model.history(), IsEmpty());
  EXPECT_THAT(posts, IsEmpty());
  EXPECT_EQ(player.sounds + player.ticks, 0);
}

TEST_F(ModelTest, ShowingFadesTheCardInAndIsAnnounced) {
  model.setVisible(true, a);
  EXPECT_THAT(posts, ElementsAre("historyChanged", "cardChanged shown"));
  EXPECT_EQ(player.sounds, 1);
  EXPECT_THAT(model.VisibleCardSprites(), ElementsAre(model.FindSprite(a)));

  // The first frame of a fade counts no time, so nothing is drawn yet however long it was.
  model.UpdateDeltaTime(0.1f);
  EXPECT_EQ(DrawnArea(), 0);
  model.meshOutOfDate = false;
  Settle(model);
  // Clearing the flag here lets the last lines show that a frame at rest does not ask for a new
  // mesh.
  EXPECT_TRUE(std::exchange(model.meshOutOfDate, false));
  EXPECT_EQ(model.VisibleMap().XORPath(), model.PrimeCard(a)->shape.path);
  model.UpdateDeltaTime(0.1f);
  EXPECT_FALSE(model.meshOutOfDate);
}

TEST_F(ModelTest, HidingDuringTheFadeReversesItFromWhereItStands) {
  model.setVisible(true, a);
  model.UpdateDeltaTime(0);
  // The frame of 0 before this one uses up the uncounted first frame, so exactly 0.2 of the fade
  // is played.
  model.UpdateDeltaTime(0.2f);
  const double half_shown = DrawnArea();
  ASSERT_GT(half_shown, 0);

  model.setVisible(false, a);
  EXPECT_NEAR(DrawnArea(), half_shown, 0.1);
  // Going back takes just the 0.2 already played, so one frame of 0.21 is enough. A fresh fade out
  // would still be running.
  model.UpdateDeltaTime(0.21f);
  EXPECT_THAT(model.VisibleMap().cards, IsEmpty());
}

TEST_F(ModelTest, ACardHiddenBeforeAnyOfItShowedStaysHidden) {
  model.setVisible(true, a);
  model.UpdateDeltaTime(0.1f);
  model.setVisible(false, a);
  Settle(model);
  EXPECT_THAT(model.VisibleMap().cards, IsEmpty());
}

TEST_F(ModelTest, EveryFadeSweepsInFromTheUpperLeftOfTheBoard) {
  model.addCard(Card(4, Card::Form::tetragon, Shape(Box(-50, -50, 100, 100)), false));
  const Identifier square = model.level().map.cards.back().id;
  const LogCapture quiet;
  // The turns add up, because Undo takes back the showing and leaves the rotation: the square is
  // shown after one, two, three and four quarter turns. The fade has to make up for the card's own
  // turn to keep its direction on the board.
  for (int turn = 0; turn < 4; ++turn) {
    Play(model, square, Step::Rotate(1));
    model.setVisible(true, square);
    model.UpdateDeltaTime(0);
    model.UpdateDeltaTime(0.1f);
    const Point2D shown = Euclid::Centroid(model.VisibleMap().XORPath());
    // The square is centred on the origin and y grows upwards, so a part shown at the upper left
    // has its centroid at negative x and positive y.
    EXPECT_TRUE(shown.x < -10 && shown.y > 10) << turn;
    model.Undo();
  }
}

TEST_F(ModelTest, UndoPutsTheSpriteBackAtOnceAndSelectsThePreviousMove) {
  MSprite& sprite = *model.FindSprite(b);
  const AffineTransform start = sprite.transform();
  model.setVisible(true, b);
  model.set_selectedCardId(b);
  Play(model, b, Step::Rotate(1));
  model.UpdateDeltaTime(0.1f);
  // Stands for a drag in progress on top of the running turn; undo has to clear both.
  sprite.radians = 0.3;
  posts.clear();

  model.Undo();
  // The selection is cleared first, then set to the card of the move that is now last, here the
  // showing of B.
  EXPECT_THAT(posts, ElementsAre("selectedIdChanged", "selectedIdChanged B", "historyChanged",
                                 "cardChanged shown"));
  EXPECT_EQ(player.ticks, 3);
  EXPECT_EQ(sprite.transform(), start);
  EXPECT_TRUE(sprite.visible() && !sprite.IsBusy() && !sprite.animationPath);
}

TEST_F(ModelTest, UndoDoesNotSelectACardThatWasLastHidden) {
  model.setVisible(true, a);
  model.setVisible(false, a);
  model.setVisible(true, b);
  // After the first undo the last move hides A, so nothing is selected; after the second it shows
  // A, which is selected; after the third no move is left.
  for (const std::optional<Identifier> selected : {std::optional<Identifier>(), {a}, {}}) {
    model.Undo();
    EXPECT_EQ(model.selectedCardId(), selected);
  }
}

TEST_F(ModelTest, TheBoardIsJudgedOnlyAtRestAfterAChangeAndNotTooOften) {
  EXPECT_TRUE(model.CheckMapCompletness(1));
  PlaySolution(model);
  EXPECT_FALSE(model.CheckMapCompletness(2)) << "fading";
  Settle(model);
  // The last check that went through was at 1, and 0.04 later is too early. The refused call at 2
  // did not count as a check.
  EXPECT_FALSE(model.CheckMapCompletness(1.04f)) << "too soon";
  model.set_selectedCardId(a);
  model.selectedCardNode()->radians = 0.1;
  EXPECT_FALSE(model.CheckMapCompletness(2)) << "dragged";
  EXPECT_FALSE(model.completed());

  model.set_selectedCardId(b);
  // With B selected, the turn left on A no longer holds the check back.
  EXPECT_TRUE(model.CheckMapCompletness(2));
  EXPECT_FALSE(model.CheckMapCompletness(3)) << "unchanged";
  EXPECT_TRUE(model.completed());

  Play(model, b, Step::Rotate(1));
  EXPECT_FALSE(IsSolved(model));
  // One step and three more make four, which brings B back to a picture that solves the level.
  Play(model, b, Step::Rotate(3));
  EXPECT_TRUE(IsSolved(model));
}

TEST_F(ModelTest, TheSightOutranksTheLevelAndTheChapterButNotTheTutorial) {
  Level level = model.level();
  const auto scheme = [&](const Chapter& chapter) {
    // A new model for each question picks up the changes made to the level and the player in
    // between.
    return Model(level, {1, chapter}, player).scheme;
  };
  EXPECT_EQ(scheme(Chapter::hexagon), ColorScheme::hexagonScheme);
  level.embededScheme = ColorScheme::violetScheme;
  EXPECT_EQ(scheme(Chapter::hexagon), ColorScheme::violetScheme);
  player.chosen_sight = Sight::whiteOnBlack;
  EXPECT_EQ(scheme(Chapter::hexagon), ColorScheme::whiteOnBlack);
  EXPECT_EQ(scheme(Chapter::tutorial), ColorScheme::blackOnWhite);
}

TEST_F(ModelTest, NeighboursEndWithTheChapterAndARestartForgetsTheMoves) {
  EXPECT_EQ(model.nextMapName(), MapName::tutorial(3));
  const std::shared_ptr<Model> first = model.prevModel();
  EXPECT_EQ(first->prevModel(), nullptr);
  // The editor chapter has no neighbours to step to, even from number 2.
  EXPECT_EQ(Model(model.level(), {2, Chapter::editor}, player).prevModel(), nullptr);

  PlaySolution(*first);
  const std::shared_ptr<Model> again = first->restartedCopy();
  EXPECT_EQ(again->levelId().n, 1);
  EXPECT_EQ(again->transformedMap().cards, first->startedMap().cards);
}

TEST_F(ModelTest, EditingKeepsTheOtherSpritesAndTheHistory) {
  model.setVisible(true, b);
  model.setVisible(true, a);
  model.set_selectedCardId(a);
  const MSprite* kept = model.FindSprite(b);
  const Card added(4, Card::Form::tetragon, Tetragon().shapes()[0], true);
  posts.clear();

  model.addCard(added);
  model.removeCard(a);
  // The removed card was the selected one, so the selection is dropped before the removal is
  // announced.
  EXPECT_THAT(posts, ElementsAre("cardsChanged", "selectedIdChanged", "cardsChanged"));
  // The same sprite object must survive both edits, hence the comparison of pointers. The added
  // card has a sprite too but comes in hidden.
  EXPECT_THAT(model.VisibleCardSprites(), ElementsAre(kept));
  EXPECT_THAT(model.cardSprites(), ElementsAre(testing::Key(b), testing::Key(added.id)));

  model.Undo();
  // Two moves less one: the showing of A stays in the history after A is removed, and undoing it
  // must cope with the missing card.
  EXPECT_EQ(model.history().size(), 1u);
  EXPECT_THAT(model.restartedCopy()->level().map.cards, IsEmpty());
}

TEST_F(ModelTest, OddCardsFromStrangersCanBePlayed) {
  const LogCapture quiet;
  // No contour, an empty contour, a single repeated point, one that crosses itself, and a box
  // whose area of 4e60 fits a double but not a float.
  const PathSet outlines[] = {{},
                              {{}},
                              {{{1, 1}, {1, 1}}},
                              {{{0, 0}, {9, 9}, {9, 0}, {0, 9}}},
                              Box(-1e30, -1e30, 2e30, 2e30)};
  for (const FigureCode figure : {FigureCode::none, FigureCode::octogram}) {
    // With 0 sides a step has no natural angle, as a full turn cannot be divided by it.
    for (const int sides : {0, 255}) {
      std::vector<Card> cards;
      StepsByIndex steps;
      for (const PathSet& outline : outlines) {
        steps.Set(cards.size(),
                  {Step::Visible(true), Step::Rotate(INT_MIN), Step::Rotate(INT_MAX)});
        cards.emplace_back(sides, Card::Form::button,
                           Shape(outline, 0, FigureCodeBody::index(figure, 0)), false);
      }
      Model odd(Level::withCards(cards, steps, 1), {1, Chapter::editor}, player);
      PlaySolution(odd);
      // Whether such a board counts as solved does not matter, only that asking does no harm.
      IsSolved(odd);
      for (const PathSet& picture : {odd.VisibleMap().XORPath(), odd.GetPreviewPath()}) {
        EXPECT_TRUE(std::isfinite(Clipping::Area(picture)));
      }
    }
  }
}

}  // namespace
}  // namespace quorin
