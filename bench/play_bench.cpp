/*
 * Registers the scenarios of play, from starting a level to solving it. Preparations complete the
 * tutorial, start a level and, where the script needs it, lay out the cards. Scripts then act
 * through taps and drags as a player would, and read the current level from Scenes::model().
 * Require stops a case whose board is not in the expected state, so that no figures come from the
 * wrong scene.
 */
#include <numbers>

#include "scenarios.h"
#include "scenes/play/map_node.h"
#include "scenes/play/minicards.h"
#include "services/new_model.h"
#include "services/records.h"
#include "services/scenes.h"
#include "support/sample_puzzle.h"
#include "timed_game.h"

namespace quorin {
namespace {

/// Until the level takes input.
constexpr float kStartUpSeconds = 2.8f;
/// From the winning move to the first frames of what follows the level.
constexpr float kSuccessSeconds = 4.5f;

void Start(TimedGame& game, std::shared_ptr<Model> model) {
  Scenes::LoadGame(std::move(model));
  game.Wait(kStartUpSeconds);
}

void FinishTutorial(TimedGame&) { Records::Instance()->CompleteChapter(Chapter::tutorial); }

/// The octagram level with the most cards.
void StartLargestLevel(TimedGame& game) {
  // The count of maps is itself the number of the last level, with nothing taken off, as levels
  // are numbered from 1.
  const int last = static_cast<int>(Chapter::octagram8.mapNames().size());
  Start(game, NewModel({last, Chapter::octagram8}));
}

void TapTile(TimedGame& game, Identifier card) {
  game.Tap(game.root().FindFirst<Minicards>()->Find(card)->node());
}

void LayOutAllCards(TimedGame& game) {
  FinishTutorial(game);
  StartLargestLevel(game);
  for (const Card& card : Scenes::model()->startedMap().cards) TapTile(game, card.id);
  game.Wait(1);
  Require(Scenes::model()->VisibleCardSprites().size() >= 6, "six cards on the board");
}

/// And watches the success to its end.
void PlaySolution(TimedGame& game) {
  // Shared ownership keeps the model alive through the success, after which another scene may have
  // replaced the level; `completed` is still asked of this one.
  const std::shared_ptr<Model> model = Scenes::model();
  for (const auto& [id, steps] : model->level().restoreTransformationForQR()) {
    const Card card = *model->PrimeCard(id);
    if (!card.visible) continue;
    int turns = 0;
    // Adds up the rotations and counts other steps as 0, so that a single drag does them all:
    // rotations of 1 and 2 make 3 turns.
    for (const Card::Transformation step : steps) turns += step.IsRotation() ? step.value : 0;
    TapTile(game, id);
    // Without the check, a card that needs no turn would still be dragged by the extra 0.2
    // radians. Were the step a quarter of pi, 3 turns would give a drag of about 2.56 radians.
    if (turns != 0) game.DragRound(turns * card.rotationStep() + 0.2f, 0.1f);
    game.Wait(0.3f);
  }
  game.Wait(kSuccessSeconds);
  Require(model->completed(), "the level to be solved");
}

void Idle(TimedGame& game) {
  // The subscription is held until the wait is over. A redraw during that second throws from
  // inside the handler and so ends the case.
  const Subscription watch = game.root().FindFirst<MapNode>()->redrawn.Connect(
      [](const PathSet&) { Require(false, "an idle board to keep its outline"); });
  game.Wait(1);
}

void Drag(TimedGame& game) { game.DragRound(std::numbers::pi_v<float>, 1); }

TimedGame::Script Open(ShapeName button) {
  return [=](TimedGame& game) {
    game.Tap(button);
    game.Wait(1);
  };
}

void BrowseSights(TimedGame& game) {
  Open(ShapeName::sight)(game);
  game.Swipe();
}

void StartTutorial(TimedGame& game) {
  Start(game, NewModel({1, Chapter::tutorial}));
  game.Wait(1);
}

// Leaves the cards off the board, since PlaySolution taps each tile itself before turning it.
void PrepareSolve(TimedGame& game) {
  FinishTutorial(game);
  StartLargestLevel(game);
}

void StartSharedCard(TimedGame& game) {
  FinishTutorial(game);
  const SamplePuzzle puzzle(Card::Form::octagram, 4, ColorScheme::defaultScheme);
  // The level takes the way of a shared card, through its code; `value` throws if the code cannot
  // be decoded.
  Start(game, NewModel(BinaryLevel::decode(puzzle.Code()).value(), {1, Chapter::editor}));
}

}  // namespace

void AddPlayScenarios() {
  // Nothing is recorded beforehand here, whereas the preparations of the other cases all go
  // through FinishTutorial.
  AddScenario(
      "play/tutorial", [](TimedGame&) {}, StartTutorial);
  AddScenario("play/start_up", FinishTutorial, StartLargestLevel);
  AddScenario("play/idle", LayOutAllCards, Idle);
  AddScenario("play/drag", LayOutAllCards, Drag);
  AddScenario("play/pause", LayOutAllCards, Open(ShapeName::dot));
  AddScenario("play/solve", PrepareSolve, PlaySolution);
  AddScenario("overlay/sight_chooser", LayOutAllCards, BrowseSights);
  AddScenario("overlay/solved_card", StartSharedCard, PlaySolution);
}

}  // namespace quorin
