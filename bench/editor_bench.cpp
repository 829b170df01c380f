/*
 * Registers three editor scenarios, each a preparation that goes unmeasured and a script that is
 * measured. VisitEntry sets the records before it loads the scene. Compose taps plus twice, to go
 * from the entry screen to the open palette, then taps cells to add cards. LayOutAllCards runs
 * both as preparation for the drag and palette cases.
 */
#include <numbers>

#include "editor/path_list_node.h"
#include "scenarios.h"
#include "scenes/play/minicards.h"
#include "services/records.h"
#include "services/scenes.h"
#include "timed_game.h"

namespace quorin {
namespace {

constexpr int kMostCards = 12;

void VisitEntry(TimedGame& game) {
  Records::Instance()->CompleteChapter(Chapter::tutorial);
  Records::Instance()->UnlockAll();
  game.Visit(Scenes::EditorChapterScene);
}

/// On the entry screen it starts a puzzle, and in the editor it opens the palette.
void TapPlus(TimedGame& game) {
  game.Tap(ShapeName::plusSolid);
  game.Wait(0.5f);
}

void Compose(TimedGame& game) {
  TapPlus(game);
  TapPlus(game);
  for (int i = 0; i < kMostCards; ++i) {
    // Looked up again before each tap, as the frames run since the last one may have changed the
    // list. The index goes round the first six cells, so twelve taps use each of them twice.
    const auto& cells = game.root().FindFirst<PathListNode>()->table.allCellBounds();
    game.Tap(cells.at(i % 6).cell->node());
    game.Wait(0.1f);
  }
  game.Wait(0.5f);
}

void LayOutAllCards(TimedGame& game) {
  VisitEntry(game);
  Compose(game);
  game.Tap(Vec2(0, -4.7f));
  game.Wait(0.5f);
  for (const Minicard* const tile : game.root().FindAll<Minicard>()) game.Tap(tile->node());
  game.Wait(1);
  Require(Scenes::model()->VisibleCardSprites().size() == kMostCards, "a full board");
}

void Drag(TimedGame& game) { game.DragRound(std::numbers::pi_v<float>, 1); }

}  // namespace

void AddEditorScenarios() {
  AddScenario("editor/composing", VisitEntry, Compose);
  AddScenario("editor/drag_12_cards", LayOutAllCards, Drag);
  AddScenario("editor/palette_12_cards", LayOutAllCards, TapPlus);
}

}  // namespace quorin
