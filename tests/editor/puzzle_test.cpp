/*
 * Edits a board at random or to extremes, takes a puzzle from it, and checks that the level code,
 * decoded and played through its solution, gives back the picture that was on the board. The tests
 * run once per card form, start from empty boards, and add copies of catalogue pieces of that
 * form. Pictures are compared by the area in which they differ, so outlines need not match point
 * by point.
 */
#include "editor/puzzle.h"

#include <gtest/gtest.h>

#include <random>

#include "base/list_extensions.h"
#include "catalogue/the_game.h"
#include "gameplay/mutable_model.h"
#include "share/binary_level.h"
#include "support/geometry_matchers.h"
#include "support/playing.h"
#include "support/recording_player.h"

namespace quorin {
namespace {

using Step = Card::Transformation;

class PuzzleTest : public testing::TestWithParam<Card::Form> {
 protected:
  MutableModel EmptyBoard() { return {Level{Map{Level::standardSize}}, kId, player}; }

  // The copy gets an id of its own, so one piece can lie on the board several times and still be
  // turned or removed separately.
  static Identifier AddShown(MutableModel& model, const Card& piece) {
    const Card card = piece.copyWithNewId();
    model.addCard(card);
    model.setVisible(true, card.id);
    return card.id;
  }

  /// Decodes the level code and plays it.
  void ExpectRecipientReaches(const Puzzle& puzzle, const PathSet& picture) {
    Model recipient(BinaryLevel::decode(puzzle.LevelCode()).value(), kId, player);
    EXPECT_FALSE(IsSolved(recipient));
    PlaySolution(recipient);
    for (const Card& card : recipient.level().map.cards)
      recipient.setVisible(card.visible, card.id);
    EXPECT_TRUE(IsSolved(recipient));
    // The puzzle's target, the recipient's whole map and the visible part of it must agree. A
    // leftover hidden card would set the last two apart.
    for (const Map& board : {puzzle.Target(), recipient.level().map, recipient.VisibleMap()}) {
      EXPECT_LT(AreaOfDifference(board.XORPath(), picture), 1);
    }
  }

  const LevelIdentifier kId{1, Chapter::editor};
  // GetParam works in an initializer because gtest sets the parameter before it constructs the
  // fixture.
  const std::vector<Card> pieces =
      ListExtensions::Filter(TheGame::avaliablesCards([](const Chapter&) { return true; }),
                             [](const Card& card) { return card.form == GetParam(); });
  RecordingPlayer player;
};

TEST_P(PuzzleTest, WhateverWasDoneTheRecipientGetsThePictureOnTheBoard) {
  // The fixed seed repeats the same moves on each run, so a session number in a failure can be
  // replayed.
  std::mt19937 random(1);
  const auto any_of = [&](const std::vector<Card>& cards) {
    return cards[random() % cards.size()];
  };
  int exported = 0;
  for (int session = 0; session < 25; ++session) {
    SCOPED_TRACE(session);
    MutableModel model = EmptyBoard();
    // Session 0 makes no moves and session 24 makes 96.
    for (int move = 0; move < 4 * session; ++move) {
      const std::vector<Card>& cards = model.level().map.cards;
      // An empty board must add, because any_of would divide by zero. Otherwise two draws in eight
      // add (up to 12 cards), one removes, one shows or hides, and four rotate by -9 to 9 steps.
      switch (cards.empty() ? 0 : random() % 8) {
        case 0:
        case 1:
          if (cards.size() < 12) AddShown(model, any_of(pieces));
          break;
        // any_of returns a copy, so the id stays valid while the card leaves the list.
        case 2: model.removeCard(any_of(cards).id); break;
        case 3: Play(model, any_of(cards).id, Step::Visible(random() % 2)); break;
        default: Play(model, any_of(cards).id, Step::Rotate(static_cast<int>(random() % 19) - 9));
      }
    }
    // Taken while the cards are still fading.
    const Puzzle puzzle = Puzzle::OnBoard(model);
    if (!puzzle.HasPicture()) continue;
    ++exported;
    Settle(model);
    ExpectRecipientReaches(puzzle, model.VisibleMap().XORPath());
  }
  // Sessions without a picture are skipped above; this keeps the test from passing with next to
  // nothing exported.
  EXPECT_GT(exported, 15);
}

TEST_P(PuzzleTest, MoreTurnsThanTheCodeCanCountComeToTheSamePuzzle) {
  MutableModel model = EmptyBoard();
  const Identifier id = AddShown(model, pieces[0]);
  // With 4 sides this is 100 plays of 400 steps, and the single step below makes 40001, which must
  // equal one step.
  for (int i = 0; i < 100; ++i) Play(model, id, Step::Rotate(100 * pieces[0].sides));
  Play(model, id, Step::Rotate(1));
  ExpectRecipientReaches(Puzzle::OnBoard(model),
                         pieces[0].TransformedBy({Step::Rotate(1)}).shape.path);
}

TEST_P(PuzzleTest, EveryPieceIsAPictureUntilItsTwinCancelsIt) {
  for (const Card& piece : pieces) {
    MutableModel model = EmptyBoard();
    Play(model, AddShown(model, piece), Step::Rotate(1));
    EXPECT_TRUE(Puzzle::OnBoard(model).HasPicture());
    // Fifty full turns back from the first copy: with 4 sides, -199 steps against 1. Both lie
    // alike, so XOR wipes them out.
    Play(model, AddShown(model, piece), Step::Rotate(1 - 50 * piece.sides));
    EXPECT_FALSE(Puzzle::OnBoard(model).HasPicture());
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, PuzzleTest,
                         testing::Values(Card::Form::tetragon, Card::Form::hexagon,
                                         Card::Form::octagram));

}  // namespace
}  // namespace quorin
