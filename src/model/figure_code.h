#pragma once

#include <cstdint>

namespace quorin {

/// Names the figure a piece is cut from. The numbers are stored in level codes.
enum class FigureCode : std::uint16_t {
  none = 0,
  tetragon = 40,
  hexagon36 = 60,
  hexagon18 = 61,
  octogram = 80,
};

}  // namespace quorin
