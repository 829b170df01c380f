#pragma once

#include <map>
#include <set>

#include "app/options.h"
#include "base/ordered_set.h"
#include "support/game_test.h"

namespace quorin {

/// Throws unless a rule of the game holds, which ends the run there and then.
inline void Demand(bool holds, std::string_view rule) {
  if (!holds) throw std::logic_error(fmt::format("Broken rule: {}", rule));
}

/// The whole game, watched for what must be true whatever the player does. When it quits it is
/// started again on the same files.
class WatchedGame : public GameTest {
 public:
  using GameTest::At;
  using GameTest::driver;
  using GameTest::engine;
  using GameTest::home;
  using GameTest::model;
  using GameTest::OnBoard;
  using GameTest::scene;

  /// How often each scene, screen and event has been met.
  std::map<std::string, int> met;

  void Launch(const Options& options);
  /// One frame of that length, after which no solved level may be missing.
  void Frame(float seconds);
  /// Builds the picture, in which every position must be finite.
  void Draw();
  /// Waits until nothing is under way any more. The pointer must not be held. The screen must then
  /// show what the model holds, and the log be quiet.
  void Rest();
  /// Adds what is on the screen to `met`.
  void LookAround();

  /// The scene's first active `T`, or null.
  template <class T>
  T* Active() {
    return scene().root().FindFirst<T>();
  }
  bool OnScreen(Vec2 point);
  /// Whether a press on its centre would go to `node`.
  bool Reaches(const Node& node);
  bool InPlay() { return scene().name() == Scenes::GameKey; }

 private:
  void EnterScene();
  void WatchProgress();
  void CheckProgress();
  bool IsCalm();
  bool LooksAway();

  Options options_;
  /// Dies with its scene, also when the next one has the same name.
  Handle<Camera> camera_;
  /// Every level that was ever solved since the last confirmed reset.
  OrderedSet<MapName> solved_;
  bool celebrating_ = false;
  bool logged_ = false;
};

}  // namespace quorin
