#pragma once

#include "engine/node.h"
#include "model/color_scheme.h"

namespace quorin {

class GameService;

/// The lowest sorting order of what a page draws.
inline constexpr int kServicePageOrder = 1000;

/// One screen of the game service, less its frame and its title bar.
struct ServicePage {
  const char* title_key;
  /// Of the whole panel.
  Vec2 size;
  void (*fill)(Node& panel, const GameService& service, const ColorScheme& scheme);
};

/// A medal for each achievement, in a ring that closes as it is earned.
extern const ServicePage kAchievementsPage;
/// The local player's score.
extern const ServicePage kLeaderboardPage;

}  // namespace quorin
