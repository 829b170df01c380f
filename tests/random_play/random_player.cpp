/*
 * Plays the game by sending random pointer, key and window inputs, and now and then runs an errand
 * such as solving a level or finding the way back to the tree. Act draws one habit by weight; the
 * habit builds gestures from Press, Move and Release, and these end in Sent, which counts the
 * input and usually runs a frame. Between inputs Meddle may throw in something unrelated. Errands
 * set careful_, which turns the meddling off and gives each input its own frame. The choices come
 * from the one generator seeded at the start, so an added or removed draw changes all that follow.
 */
#include "random_play/random_player.h"

#include <numeric>

#include "engine/collider.h"

namespace quorin {
namespace {

using enum PointerButton;

// Repeated entries are weights: three in six for the primary button, two for touch and one for the
// secondary.
constexpr PointerButton kButtons[] = {kPrimary, kPrimary, kPrimary, kTouch, kTouch, kSecondary};
// Mostly ordinary frames, but also one in which no time passes and one of five seconds.
constexpr float kFrameTimes[] = {0, 0.004f, 0.007f, 0.017f, 0.017f, 0.017f, 0.033f, 0.05f, 0.1f, 5};
constexpr PixelSize kUsualSizes[] = {{1280, 720}, {1920, 1080}, {800, 600}, {2560, 1080}};
constexpr PixelSize kOddSizes[] = {{0, 0},      {1, 1},     {7, 3},     {64, 48},    {720, 1280},
                                   {360, 1100}, {900, 900}, {30, 1000}, {1500, 100}, {7680, 4320}};
/// The buttons that lead towards the tree, the most direct first.
constexpr ShapeName kWaysOut[] = {ShapeName::tree, ShapeName::close, ShapeName::back,
                                  ShapeName::checkmark, ShapeName::dot};
constexpr int kMostStepsOut = 8;

}  // namespace

RandomPlayer::RandomPlayer(WatchedGame& game, unsigned seed, bool developer,
                           std::vector<std::filesystem::path> pictures)
    : game_(game), random_(seed), developer_(developer), pictures_(std::move(pictures)) {
  // Launches at once, so whatever the first launch depends on has to be set up before the player
  // is made.
  game_.Launch({.developer = developer_});
}

void RandomPlayer::Act() {
  struct Habit {
    int weight;
    void (RandomPlayer::*act)();
  };
  const bool has_board = game_.Active<MapNode>();
  // The weights count only in relation to one another. A weight of zero rules a habit out where it
  // would make no sense, such as playing a board that is not there.
  const Habit habits[] = {
      {has_board ? 400 : 0, &RandomPlayer::PlayBoard},
      {200, &RandomPlayer::TapSomething},
      {80, &RandomPlayer::Drag},
      {30, &RandomPlayer::Hover},
      {30, &RandomPlayer::Wheel},
      {30, &RandomPlayer::Pause},
      {15, &RandomPlayer::Rest},
      {10, &RandomPlayer::Resize},
      {game_.InPlay() ? (InTutorial() ? 150 : 20) : 0, &RandomPlayer::Solve},
      {game_.scene().name() == Scenes::EditorScene ? 40 : 0, &RandomPlayer::Compose},
      {3, &RandomPlayer::Back},
      {1, &RandomPlayer::LeaveByKey},
      {2, &RandomPlayer::LeaveByButtons},
      {4, &RandomPlayer::Relaunch},
  };
  // Walks along the weights until the lot is used up. Without a board, a lot of 230 passes the 0
  // of PlayBoard, leaves 30 after the 200 of TapSomething and turns negative at the 80 of Drag,
  // which is chosen. A zero weight cannot turn it negative, so such a habit is skipped.
  int lot = Below(std::accumulate(std::begin(habits), std::end(habits), 0,
                                  [](int sum, const Habit& habit) { return sum + habit.weight; }));
  const Habit* habit = habits;
  while ((lot -= habit->weight) >= 0) ++habit;

  // Reset here because errands set it and may return from several places.
  careful_ = false;
  // One button for the whole act, so that the moves and the release fit the press.
  button_ = AnyOf(kButtons);
  // Decided before the act, which may open a file dialog. An empty answer cancels it.
  game_.driver().picker.next_answer = OneIn(8) ? std::nullopt : std::optional(AnyOf(pictures_));
  (this->*habit->act)();
  // Most of the time a player waits for a scene that does not listen yet.
  if (!game_.scene().raycaster().enabled() && OneIn(3)) Wait(1);
  if (OneIn(8)) game_.LookAround();
  ++game_.met["act"];
}

float RandomPlayer::Between(float low, float high) {
  return std::uniform_real_distribution(low, high)(random_);
}

// Time

void RandomPlayer::Frame() {
  game_.Frame(AnyOf(kFrameTimes));
  if (OneIn(16)) game_.Draw();
}

void RandomPlayer::Wait(float seconds) {
  // Goes in steps of at most a tenth of a second: 0.25 becomes 0.1, 0.1 and 0.05. The generator is
  // not used, so waiting does not change later choices.
  for (; seconds > 0; seconds -= 0.1f) game_.Frame(std::min(seconds, 0.1f));
}

void RandomPlayer::Sent() {
  ++inputs_;
  // Leaving out a frame now and then lets several inputs arrive in the same one.
  if (careful_ || !OneIn(3)) Frame();
}

// Aiming

Vec2 RandomPlayer::Anywhere() {
  const PixelSize size = game_.scene().camera().pixel_size();
  return {Between(0, size.width), Between(0, size.height)};
}

Vec2 RandomPlayer::Near(const Node& node) {
  // The reach is in world units, turned into pixels. The wider one often misses the node on
  // purpose, to try its edge and what lies beside it.
  const float reach = (OneIn(4) ? 0.7f : 0.2f) * game_.scene().camera().PixelsPerUnit();
  return game_.At(node) + reach * Vec2{Between(-1, 1), Between(-1, 1)};
}

Vec2 RandomPlayer::Aim() {
  const Node* target = nullptr;
  int* tries = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const Collider* const collider : game_.scene().root().FindAll<Collider>()) {
    const Node& node = collider->node();
    if (!collider->enabled() || !game_.OnScreen(game_.At(node))) continue;
    // Nodes of the same name in a scene share one count. Its address is kept while the loop adds
    // further entries, so tried_ must be a container that does not move its elements.
    int& count = tried_[game_.scene().name() + node.name];
    // Favours what was tried least without shutting out the rest. A new target draws between 0 and
    // 1, one tried nine times between 0 and 10, and the lowest draw wins.
    const float staleness = (count + 1) * Between(0, 1);
    if (staleness < least) std::tie(target, tries, least) = std::tuple(&node, &count, staleness);
  }
  // Leaves the counts alone, since no target was aimed at.
  if (!target || OneIn(8)) return Anywhere();
  ++*tries;
  return Near(*target);
}

// Single inputs

void RandomPlayer::Press(Vec2 at) {
  game_.engine().input().Press(at, button_);
  Sent();
  // The pointer is held down at this moment, so whatever is thrown in here falls into the middle
  // of a gesture.
  Meddle();
}

void RandomPlayer::Move(Vec2 to) {
  Input& input = game_.engine().input();
  button_ == kTouch ? input.MoveTouch(to) : input.MoveMouse(to);
  Sent();
  Meddle();
}

void RandomPlayer::Release(Vec2 at) {
  game_.engine().input().Release(at, button_);
  Sent();
}

void RandomPlayer::Hover() {
  Input& input = game_.engine().input();
  OneIn(5) ? input.MouseLeft() : input.MoveMouse(Aim());
  Sent();
}

void RandomPlayer::Wheel() {
  const Vec2 at = Aim();
  // Either a wild turn with a sideways part, or one notch down, none, or one up.
  const Vec2 notches = OneIn(4) ? Vec2{Between(-3, 3), Between(-40, 40)} : Vec2(0, Below(3) - 1);
  for (int turns = 1 + Below(4); turns > 0; --turns) {
    game_.engine().input().Scroll(at, notches);
    Sent();
  }
}

void RandomPlayer::Back() {
  game_.engine().input().KeyDown(Key::kBack);
  Sent();
}

void RandomPlayer::Resize() {
  game_.engine().Resize(OneIn(2) ? AnyOf(kOddSizes) : AnyOf(kUsualSizes));
  ++game_.met["resize"];
  Sent();
}

void RandomPlayer::Meddle() {
  if (careful_) return;
  if (OneIn(600)) Back();
  if (OneIn(200)) Resize();
  if (OneIn(100)) Wheel();
  if (OneIn(200)) Pause();
  // This taps while the first pointer is still down. The tap can meddle in turn, and only the
  // small chance keeps that from going deep.
  if (OneIn(100)) {
    // The other hand.
    const PointerButton first = std::exchange(button_, button_ == kTouch ? kPrimary : kTouch);
    TapSomething();
    // Put back, or the gesture under way would release a button that it did not press.
    button_ = first;
  }
}

// Gestures

void RandomPlayer::Tap(Vec2 at) {
  Press(at);
  Release(at);
}

void RandomPlayer::Stroke(const std::function<Vec2(float)>& path, int moves, bool flick) {
  Press(path(0));
  // A flick leaves out the last move, so the pointer jumps to the end as it is released. With four
  // moves it goes to 0.25, 0.5 and 0.75 and is let go at 1. A flick of one move has none at all.
  for (int i = 1; i <= moves - flick; ++i) Move(path(1.0f * i / moves));
  Release(path(1));
}

void RandomPlayer::Drag() {
  const Vec2 from = OneIn(2) ? Aim() : Anywhere();
  // A held pointer is also heard far outside the window.
  Vec2 way = Anywhere() - from;
  way *= OneIn(8) ? 20 : Between(0, 1);
  const int moves = 1 + Below(16);
  Stroke([&](float t) { return from + way * t; }, moves, OneIn(2));
}

void RandomPlayer::TurnBoard(float radians, int moves) {
  // Seven radians are a little more than a full turn, so the start may lie anywhere on the circle.
  const float start = Between(0, 7);
  Stroke([&](float t) { return game_.OnBoard(start + radians * t); }, moves, OneIn(2));
}

void RandomPlayer::PlayBoard() {
  const Minicards* const tray = game_.Active<Minicards>();
  const std::vector<Minicard*> tiles = tray ? tray->minicards() : std::vector<Minicard*>();
  if (tiles.empty()) return TapSomething();
  // A third of the time taps a tile, half of the rest taps the board, and what is left turns it,
  // so the three are equally likely.
  if (OneIn(3)) return Tap(Near(AnyOf(tiles)->node()));
  if (OneIn(2)) return Tap(game_.OnBoard(Between(0, 7)));
  const float radians = Between(-7, 7);
  TurnBoard(radians, 1 + Below(16));
}

// Errands

void RandomPlayer::Relaunch() {
  // Some scenes open only from the command line, so it asks for the one that it knows least.
  const SceneTable scenes = GameScenes();
  const auto visits = [&](const auto& entry) { return game_.met[entry.first]; };
  // Looking up a scene that was not visited yet counts as zero, so new ones come first.
  std::string scene = std::ranges::min_element(scenes, {}, visits)->first;
  // Players who are not developers get the intro instead, though the line below may still send
  // them to the editor.
  if (!developer_) scene = Scenes::IntroKey;
  if (OneIn(2) && !InTutorial()) scene = Scenes::EditorChapterScene;
  game_.Launch({.scene = scene, .developer = developer_});
}

void RandomPlayer::Compose() {
  const auto tap_on = [&](std::string_view name, float below) {
    // Does nothing when the node is missing, as a tap before may have closed or changed the scene.
    if (const Node* const node = game_.scene().root().Find(name))
      Tap(game_.At(*node) + Vec2(0, below));
  };
  tap_on("AddButton", 0);
  // Up to seven taps at different heights along the same node, so that different cards are likely
  // to be hit.
  for (int cards = Below(8); cards > 0; --cards) tap_on("CardSelectNode", Between(-300, 300));
  game_.LookAround();
  Tap(game_.OnBoard(0));
}

bool RandomPlayer::InTutorial() {
  // The model is asked for only once a level is known to be in play.
  return game_.InPlay() && game_.model().levelId().chapter == Chapter::tutorial;
}

// It stops short of waiting for the verdict, so that the next inputs fall into the last move.
void RandomPlayer::Solve() {
  game_.Rest();
  careful_ = true;
  // Holds the level for the length of the loop. Solving it can bring in the next one, and
  // comparing the two pointers shows when that has happened.
  const std::shared_ptr<Model> level = Scenes::model();
  for (const Card& card : level->level().map.cards) {
    if (!game_.InPlay() || level != Scenes::model() || level->completed()) return;
    // Something lies over the board, so a turn would not arrive.
    if (!game_.Reaches(game_.Active<MapNode>()->node())) return;
    Place(card.id);
  }
}

void RandomPlayer::Place(Identifier id) {
  const std::shared_ptr<Model> level = Scenes::model();
  const Card goal = *level->PrimeCard(id);
  int steps = 0;
  // Adds up the rotations only. The sign is turned round because the board has to be dragged the
  // opposite way to the steps that are listed.
  for (const Card::Transformation step : level->TransformsFor(id))
    steps -= step.IsRotation() ? step.value : 0;
  // Whole turns drop out and the sign stays: with four sides, -5 becomes -1.
  steps %= goal.sides;
  // Nothing to do when the card is shown or hidden as it should be and also lies right. How a
  // hidden card lies does not matter.
  if (level->CurrentCard(id)->visible == goal.visible && (steps == 0 || !goal.visible)) return;

  const Vec2 tile = game_.At(game_.Active<Minicards>()->Find(id)->node());
  Wait(0.4f);
  // A tap on a tile that is already selected would hide its card, so it is left out.
  if (level->selectedCardId() != id) Tap(tile);
  // The card is selected by now, and one more tap puts it away.
  if (!goal.visible) return Tap(tile);
  if (steps != 0) TurnBoard(steps * goal.rotationStep(), 10);
}

bool RandomPlayer::AtTree() {
  // The name is compared first because the button is looked up without a check. It must also be
  // within reach, so a tree covered by something else does not count.
  return game_.scene().name() == Scenes::TreeKey &&
         game_.Reaches(*game_.scene().root().Find("SettingsButton"));
}

void RandomPlayer::LeaveByKey() {
  careful_ = true;
  // The back key may close the game instead, so one more quit than before ends the loop as well.
  const int quits = game_.met["quit"];
  for (int step = 0; !AtTree() && game_.met["quit"] == quits; ++step) {
    // Allows eight presses and fails if the tree has still not come after them.
    Demand(step < kMostStepsOut, "the back key leads to the tree or quits");
    Back();
    Wait(0.3f);
  }
  ++game_.met["left by key"];
}

void RandomPlayer::LeaveByButtons() {
  careful_ = true;
  // At an odd size the buttons might be out of reach, which would say nothing about the way out.
  game_.engine().Resize(AnyOf(kUsualSizes));
  // The comma runs Rest before each look at the scene, including the first.
  for (int step = 0; game_.Rest(), !AtTree(); ++step) {
    // The first tutorial is left by solving it, and the developers' scenes have no buttons.
    const auto buttons = game_.scene().root().FindAll<ButtonShaper>();
    if (buttons.empty() || (InTutorial() && !Scenes::tutorialCanClose())) return LeaveByKey();

    Demand(step < kMostStepsOut, "the buttons lead to the tree");
    const auto way_out = [&] {
      // The icons form the outer loop, so the most direct way out wins wherever its button stands
      // in the scene.
      for (const ShapeName icon : kWaysOut) {
        for (const ButtonShaper* const button : buttons) {
          if (button->buttonShape == icon && game_.Reaches(button->node()))
            return game_.At(button->node());
        }
      }
      // The palette closes with a tap beside it.
      return game_.At(Vec2(0, 4.8f));
    };
    // Finds the place anew in each round, as the tap before may have led to another scene.
    Tap(way_out());
  }
  ++game_.met["left by buttons"];
}

}  // namespace quorin
