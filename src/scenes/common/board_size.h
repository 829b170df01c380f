#pragma once

namespace quorin {

/// Across the board on which levels are played and edited, in world units.
inline constexpr float kBoardDiameter = 7.5f;

}  // namespace quorin
