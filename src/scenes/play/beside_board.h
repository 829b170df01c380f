#pragma once

#include <algorithm>

namespace quorin {

/// How far from the centre of the board the centre of something `width` wide stands beside it. The
/// gap between the two takes its share of whatever room the screen leaves on that side.
constexpr float BesideBoard(float visible_width, float board_diameter, float width) {
  constexpr float kLeastGap = 0.5f;
  constexpr float kGapShare = 0.4f;
  const float room = (visible_width - board_diameter) / 2 - width;
  return board_diameter / 2 + std::max(kLeastGap, kGapShare * room) + width / 2;
}

}  // namespace quorin
