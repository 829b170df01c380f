#pragma once

#include <string_view>
#include <vector>

namespace quorin {

/// The icon of a round button.
enum class ShapeName {
  dot,
  close,
  settings,
  music,
  sound,
  lang,
  tree,
  undo,
  next,
  prev,
  heart,
  discord,
  steam,
  heartSteam,
  exit,
  sight,
  sightFilled,
  levelpack,
  plusSolid,
  minusSolid,
  shareSolid,
  playCardSolid,
  restartSolid,
  leaderboardCup,
  achievements,
  rate,
  mail,
  back,
  tutorial,
  trash,
  checkmark,
  globe,
  schemeSwitcher = 999,
  debugfx,
  debugmusic,
};

std::vector<ShapeName> AllShapeNames();

/// The name as it is spelled above; empty for any other value.
std::string_view ToString(ShapeName shape);

}  // namespace quorin
