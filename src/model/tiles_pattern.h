#pragma once

#include <vector>

namespace quorin::PatternExtension {

/// The sizes of the rows in which `n` cards are laid out, to be repeated until all have a place.
inline std::vector<int> tilesPattern(int n) {
  switch (n) {
    case 1:
    case 2:
    case 3: return {1};
    case 4: return {1, 2, 1};
    case 5: return {2, 1, 2};
    case 6: return {1, 2, 2, 1};
    case 7: return {1, 2, 1, 2, 1};
    case 8: return {2, 1, 2, 1, 2};
    case 9: return {1, 2, 3, 2, 1};
    case 10: return {1, 2, 2, 2, 2, 1};
    default: return {2, 3};
  }
}

}  // namespace quorin::PatternExtension
