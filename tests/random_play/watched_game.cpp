/*
 * Runs the whole game frame by frame and throws as soon as a rule is broken. Launch starts the
 * game and runs a first frame; Frame notices a new scene by the emptied camera handle, then
 * follows the solved levels, and launches again if the game has quit. Rest runs frames until the
 * screen has been calm for a while, and only then compares board, progress and picture. The set of
 * solved levels links them all: it is replaced by the records only after each level in it has been
 * found there.
 */
#include "random_play/watched_game.h"

#include "app/launch.h"
#include "editor/card_select_node.h"
#include "interface/ask_node.h"
#include "random_play/board_rules.h"
#include "scenes/common/language_button.h"
#include "scenes/common/sight_node.h"
#include "scenes/play/language_tab.h"
#include "scenes/play/pause_node.h"
#include "scenes/play/solved_card.h"
#include "services/records.h"

namespace quorin {
namespace {

// With 0.1 s a frame, 8 calm frames in a row make 0.8 s of quiet, and 300 frames give the game 30
// s of its own time to reach it.
constexpr float kRestFrame = 0.1f;
constexpr int kCalmFrames = 8;
constexpr int kMostFramesToCalm = 300;

// One sum tests all three: NaN and infinity survive addition, and opposite infinities add up to
// NaN.
bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

/// Such a player is meant to begin the tutorial afresh at the next launch.
bool StartsOver(const OrderedSet<MapName>& solved) {
  const auto is_solved = [&](const MapName& level) { return solved.contains(level); };
  return solved.size() < 4 && !std::ranges::all_of(Chapter::tutorial.mapNames(), is_solved);
}

}  // namespace

void WatchedGame::Launch(const Options& options) {
  const LogCapture quiet;
  options_ = options;
  // Only the stored copy changes, so this launch opens the scene that the caller asked for, while
  // a relaunch from Frame, which passes `options_` itself, begins at the intro.
  options_.scene = Scenes::IntroKey;
  if (StartsOver(solved_)) solved_.clear();
  Restart();
  StartGame(engine(), options);
  ++met["launch"];
  Frame(Driver::kFrameTime);
}

void WatchedGame::Frame(float seconds) {
  const LogCapture frame_log;
  engine().RunFrame(seconds);
  logged_ = !frame_log.lines().empty();
  ++met["frame"];
  // The handle is empty once its scene is gone. This comes before WatchProgress, which needs
  // `celebrating_` cleared for the new scene.
  if (!camera_) EnterScene();
  WatchProgress();
  if (!engine().quitting()) return;
  ++met["quit"];
  Launch(options_);
}

void WatchedGame::EnterScene() {
  camera_ = &scene().camera();
  celebrating_ = false;
  ++met[scene().name()];
  // Searched among all nodes, so that the listener is in place before the question is shown.
  // Without it the next CheckProgress would demand levels that the reset has removed.
  if (AskNode* const question = scene().root().FindFirst<AskNode>(Among::kAll)) {
    question->onOk.AddListener([this] {
      solved_.clear();
      ++met["reset"];
    });
  }
  CheckProgress();
}

void WatchedGame::WatchProgress() {
  // A level that was asked for in this frame is not solved, so this is the one on the screen.
  if (InPlay() && model().completed() && !std::exchange(celebrating_, true)) {
    ++met["success"];
    if (const auto level = model().levelId().GetMapName()) solved_.Insert(*level);
    CheckProgress();
  }
  // A different count means that levels came or went without a win seen here.
  if (Records::Instance()->mapNames().size() != solved_.size()) CheckProgress();
}

void WatchedGame::CheckProgress() {
  const Records& records = *Records::Instance();
  const std::string file = Progress();
  for (const MapName& level : solved_) {
    Demand(records.IsSolved(level), "a solved level stays solved");
    // The levels of a tutorial that the player was let off wait for the next save.
    const bool let_off = level.name == MapName::tutorialName && records.hasUncommited();
    // The quotes make the match exact: a key that is only part of a longer one does not count.
    Demand(let_off || file.find('"' + level.AsKey() + '"') != std::string::npos,
           "a solved level is in the progress file");
  }
  solved_ = records.mapNames();
}

void WatchedGame::Draw() {
  scene().root().Walk(Among::kActive, [](const Node& node) {
    if (!IsFinite(node.position + node.rotation + node.scale + Vec3(node.size(), 0)))
      Demand(false, node.name + " has a finite place");
  });
  const DrawList& picture = engine().Draw();
  Vec2 sum(0);
  // One bad vertex spoils the whole sum, so a single test after the loop is enough.
  for (const DrawList::Vertex& vertex : picture.vertices()) sum += vertex.position;
  Demand(IsFinite(Vec3(sum, 0)), "every vertex is finite");

  // Without a GPU, a huge picture takes seconds.
  constexpr int kMostPixels = 2'500'000;
  constexpr int kPicturesToOnePresented = 4;
  const bool affordable = picture.size().width * picture.size().height <= kMostPixels;
  // The count goes up whether or not the picture is presented. A window of 1920 by 1080 has
  // 2,073,600 pixels and passes, one of 2560 by 1440 has 3,686,400 and does not.
  if (++met["picture"] % kPicturesToOnePresented == 0 && affordable) renderer().Present(picture);
}

bool WatchedGame::LooksAway() {
  const SightNode* const chooser = Active<SightNode>();
  return (chooser && chooser->presentation() > 0) || Active<LanguageTab>();
}

bool WatchedGame::IsCalm() {
  if (!scene().raycaster().enabled() || scene().name() == Scenes::InterChapterKey) return false;
  // A completed level is not at rest until its solved card is there, or something else has been
  // opened over it.
  if (InPlay() && model().completed()) return LooksAway() || Active<SolvedCard>();
  const auto is_busy = [](const auto& entry) { return entry.second.IsBusy(); };
  return !Active<MapNode>() || std::ranges::none_of(model().cardSprites(), is_busy);
}

void WatchedGame::Rest() {
  int logging_frames = 0;
  for (int calm = 0, frames = 0; calm < kCalmFrames; ++frames) {
    Demand(frames < kMostFramesToCalm, "everything comes to rest");
    // If the frame replaces the scene, this copy is emptied too, and the calm frames are counted
    // from zero again.
    const Handle<Camera> before = camera_;
    Frame(kRestFrame);
    calm = before && IsCalm() ? calm + 1 : 0;
    // Counts within the present calm run only. Of its 8 frames 3 may log; a fourth breaks the
    // rule.
    logging_frames = calm > 0 ? logging_frames + logged_ : 0;
  }
  Demand(logging_frames < kCalmFrames / 2, "an idle game does not go on logging");
  for (const ButtonShaper* const button : scene().root().FindAll<ButtonShaper>(Among::kAll))
    Demand(!button->highlightedState(), "no button stays pressed");
  if (MapNode* const board = Active<MapNode>()) {
    CheckBoard(model(), *board, The<Minicards>());
    if (InPlay()) CheckVerdict(model());
    ++met["board at rest"];
  }
  CheckProgress();
  Draw();
  LookAround();
  ++met["rest"];
}

void WatchedGame::LookAround() {
  // Adding false still creates the entry, so a screen that was never met is listed with 0.
  const auto note = [&](const char* screen, bool shown) { met[screen] += shown; };
  const SightNode* const chooser = Active<SightNode>();
  const Minicards* const tray = Active<Minicards>();
  note("sight chooser", chooser && chooser->presentation() == 1);
  note("own cards", tray && !InPlay() && !tray->minicards().empty());
  note("remove mode", tray && tray->editing());
  note("language grid", Active<LanguageButton>());
  note("palette", Active<CardSelectNode>());
  note("pause strip", Active<PauseNode>());
  note("reset question", Active<AskNode>());
  note("solved card", Active<SolvedCard>());
  note("game service", Shows("GameServiceScreen"));
}

bool WatchedGame::OnScreen(Vec2 point) {
  const PixelSize size = scene().camera().pixel_size();
  return point.x >= 0 && point.y >= 0 && point.x <= size.width && point.y <= size.height;
}

bool WatchedGame::Reaches(const Node& node) {
  return OnScreen(At(node)) && scene().raycaster().NodeAt(At(node)) == &node;
}

}  // namespace quorin
