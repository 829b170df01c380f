/*
 * Registers the menu scenarios: opening a scene, opening an overlay over one, and three cases for
 * each chapter. The helpers return or register closures that capture by value, because they run
 * long after registration has returned. Progress is put into the records before a scene is loaded,
 * so that the scene is built from it.
 */
#include "catalogue/the_game.h"
#include "scenarios.h"
#include "services/my_settings.h"
#include "services/records.h"
#include "services/scenes.h"
#include "timed_game.h"

namespace quorin {
namespace {

using Script = TimedGame::Script;

/// Long enough for solved cells to turn over.
constexpr float kPageSeconds = 2;

void SolveNothing(TimedGame&) { Records::Instance()->CompleteChapter(Chapter::tutorial); }

void SolveEverything(TimedGame& game) {
  SolveNothing(game);
  Records::Instance()->UnlockAll();
}

// The closure keeps the pointer and not the text, so `scene` must live until the benchmarks have
// run.
Script Visit(const char* scene) {
  return [=](TimedGame& game) { game.Visit(scene, 1); };
}

void AddOverlay(const std::string& name, const char* scene, ShapeName button,
                Script progress = SolveEverything) {
  // The scene is opened and given time to settle here, so that the measured script holds only the
  // tap and the second after it.
  const auto prepare = [=](TimedGame& game) {
    progress(game);
    game.Visit(scene);
  };
  AddScenario("overlay/" + name, prepare, [=](TimedGame& game) {
    game.Tap(button);
    game.Wait(1);
  });
}

// Each closure holds its own copy of the chapter. Opening the page is what "page" measures, while
// "swipe_from" moves the same step into its preparation and measures the swipe alone.
void AddChapter(const Chapter& chapter) {
  const auto choose = [=](TimedGame& game) {
    SolveEverything(game);
    MySettings::SaveChaptersIndex(chapter);
  };
  const auto open = [](TimedGame& game) { game.Visit(Scenes::ChaptersKey, kPageSeconds); };
  const auto choose_and_open = [=](TimedGame& game) {
    choose(game);
    open(game);
  };
  AddScenario("page/" + chapter.value, choose, open);
  AddScenario("swipe_from/" + chapter.value, choose_and_open, &TimedGame::Swipe);
  // The call only asks for the scene; the frames that open and show it run in the wait.
  AddScenario("between_chapters/" + chapter.value, SolveEverything, [=](TimedGame& game) {
    Scenes::LoadChapterInter(chapter);
    game.Wait(1);
  });
}

}  // namespace

void AddMenuScenarios() {
  AddScenario("menu/tree", SolveEverything, Visit(Scenes::TreeKey));
  AddScenario("menu/locked_tree", SolveNothing, Visit(Scenes::TreeKey));
  AddScenario("menu/settings", SolveNothing, Visit(Scenes::SettingsKey));
  AddScenario("menu/wishlist", SolveNothing, Visit(Scenes::WishlistKey));
  AddScenario("menu/editor_entry", SolveEverything, Visit(Scenes::EditorChapterScene));
  AddOverlay("achievements", Scenes::TreeKey, ShapeName::achievements);
  AddOverlay("no_achievements", Scenes::TreeKey, ShapeName::achievements, SolveNothing);
  AddOverlay("leaderboard", Scenes::TreeKey, ShapeName::leaderboardCup);
  AddOverlay("language_grid", Scenes::SettingsKey, ShapeName::lang);
  AddOverlay("sights_in_settings", Scenes::SettingsKey, ShapeName::sightFilled);
  AddOverlay("reset_question", Scenes::SettingsKey, ShapeName::trash);
  for (const Chapter& chapter : TheGame::chapters()) AddChapter(chapter);
}

}  // namespace quorin
