#pragma once

#include <vector>

#include "catalogue/map_name.h"
#include "model/level.h"

namespace quorin {

/// Every way to show `ofCount` of the elements, each turned by fewer than `sides` steps. The turns
/// count up like the digits of a number; for each of them the choices come in lexicographic order.
std::vector<StepsByIndex> Combos(const std::vector<int>& elements, int sides, int ofCount);

/// Every way to show one of the elements.
std::vector<StepsByIndex> CardTransformationCombinations(const std::vector<int>& elements,
                                                         int sides);

/// Level `n` of the test chapter, or its last one. Throws `std::out_of_range` below 1.
Level Generated(int n);

const std::vector<MapName>& generatedMapNames();

}  // namespace quorin
