/*
 * Ties the icon names to their spelling through one table, which both functions scan from the top.
 * The listing function therefore gives the icons in table order, and an icon left out of the table
 * would have no text.
 */
#include "interface/shape_name.h"

#include <utility>

namespace quorin {
namespace {

using enum ShapeName;

// Searched by value and not indexed, since the enumerators are not contiguous: `schemeSwitcher`
// jumps to 999, and `debugfx` and `debugmusic` follow it as 1000 and 1001.
constexpr std::pair<ShapeName, std::string_view> kNames[] = {
    {dot, "dot"},
    {ShapeName::close, "close"},
    {settings, "settings"},
    {music, "music"},
    {sound, "sound"},
    {lang, "lang"},
    {tree, "tree"},
    {undo, "undo"},
    {next, "next"},
    {prev, "prev"},
    {heart, "heart"},
    {discord, "discord"},
    {steam, "steam"},
    {heartSteam, "heartSteam"},
    {ShapeName::exit, "exit"},
    {sight, "sight"},
    {sightFilled, "sightFilled"},
    {levelpack, "levelpack"},
    {plusSolid, "plusSolid"},
    {minusSolid, "minusSolid"},
    {shareSolid, "shareSolid"},
    {playCardSolid, "playCardSolid"},
    {restartSolid, "restartSolid"},
    {leaderboardCup, "leaderboardCup"},
    {achievements, "achievements"},
    {rate, "rate"},
    {mail, "mail"},
    {back, "back"},
    {tutorial, "tutorial"},
    {trash, "trash"},
    {checkmark, "checkmark"},
    {globe, "globe"},
    {schemeSwitcher, "schemeSwitcher"},
    {debugfx, "debugfx"},
    {debugmusic, "debugmusic"},
};

}  // namespace

std::vector<ShapeName> AllShapeNames() {
  std::vector<ShapeName> shapes;
  for (const auto& [shape, name] : kNames) shapes.push_back(shape);
  return shapes;
}

std::string_view ToString(ShapeName shape) {
  for (const auto& [candidate, name] : kNames) {
    if (candidate == shape) return name;
  }
  // Reached by a number cast to `ShapeName` that matches no row, such as 500.
  return {};
}

}  // namespace quorin
