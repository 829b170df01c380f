#include "catalogue/level_table.h"
#include "catalogue/packs.h"

namespace quorin {
namespace {

using namespace level_table;

// clang-format off
constexpr Solution kTransformations[] = {
    /*  1 */ { _,  2,  _,  _},
    /*  2 */ { _,  V,  2,  _},
    /*  3 */ { V,  _,  V,  _},
};
// clang-format on

/// The tutorial deals one more card with each level.
std::vector<int> elementsForLevel(int n) {
  switch (n) {
    case 1: return {1};
    case 2: return {1, 2};
    case 3: return {0, 2, 3};
    default: return {0, 1, 2, 3};
  }
}

Level TutorialLevel(int n) {
  return kTetragonDeck.Deal(elementsForLevel(n), StepsOf(kTransformations, n));
}

}  // namespace

const LevelPack& TutorialPack() {
  static const LevelPack pack({
      .address = MapName::tutorial,
      .count = std::size(kTransformations),
      .build = TutorialLevel,
      .has_blank = true,
      .clamps = true,
  });
  return pack;
}

}  // namespace quorin
