#pragma once

#include <random>

#include "random_play/watched_game.h"

namespace quorin {

/// Does to the game whatever a seed tells it to. Mostly it aims at what can be pressed, the more
/// eagerly the less it has tried it, and now and then it solves the level, so that it gets around.
class RandomPlayer {
 public:
  /// `pictures` are the files that it may choose in the image picker.
  RandomPlayer(WatchedGame& game, unsigned seed, bool developer,
               std::vector<std::filesystem::path> pictures);

  /// One gesture, or one errand of several.
  void Act();

  /// Presses, moves, releases, wheel turns, keys and resizes so far.
  int inputs() const { return inputs_; }

 private:
  // Chance.
  float Between(float low, float high);
  int Below(std::size_t bound) { return static_cast<int>(random_() % bound); }
  bool OneIn(int times) { return Below(times) == 0; }
  const auto& AnyOf(const auto& items) { return items[Below(std::size(items))]; }

  // Time.
  void Frame();
  void Wait(float seconds);
  /// Follows every input. Unless it is `careful_`, the next may come in the same frame.
  void Sent();

  // Aiming.
  Vec2 Anywhere();
  Vec2 Near(const Node& node);
  Vec2 Aim();

  // Single inputs.
  void Press(Vec2 at);
  void Move(Vec2 to);
  void Release(Vec2 at);
  void Hover();
  void Wheel();
  void Back();
  void Resize();
  /// Now and then, in mid-gesture, something else happens.
  void Meddle();

  // Gestures.
  void Tap(Vec2 at);
  void Stroke(const std::function<Vec2(float)>& path, int moves, bool flick);
  void TapSomething() { Tap(Aim()); }
  void Drag();
  void TurnBoard(float radians, int moves);
  void PlayBoard();
  void Pause() { Wait(Between(0, 1)); }

  // Errands.
  void Rest() { game_.Rest(); }
  void Relaunch();
  void Compose();
  void Solve();
  void Place(Identifier card);
  void LeaveByKey();
  void LeaveByButtons();
  bool AtTree();
  bool InTutorial();

  WatchedGame& game_;
  std::mt19937 random_;
  bool developer_;
  std::vector<std::filesystem::path> pictures_;
  /// How often each node of each scene has been aimed at.
  std::map<std::string, int> tried_;
  PointerButton button_ = PointerButton::kPrimary;
  bool careful_ = false;
  int inputs_ = 0;
};

}  // namespace quorin
