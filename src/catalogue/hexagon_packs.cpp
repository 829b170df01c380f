#include "base/list_extensions.h"
#include "catalogue/level_table.h"
#include "catalogue/packs.h"

namespace quorin {
namespace {

using namespace level_table;

// Played twice: with elements 8 to 13 of the 18-point hexagon, and those of the 36-point one.
// clang-format off
constexpr Solution kTransformations[] = {
    /*  1 */ { 3,  3,  _,  _,  _,  _},
    /*  2 */ { 3,  _,  3,  _,  _,  _},
    /*  3 */ { _,  3,  _,  _,  _,  1},
    /*  4 */ { 3,  _,  _,  _,  1,  _},
    /*  5 */ { 3,  _,  _,  2,  _,  _},
    /*  6 */ { _,  3,  _,  4,  _,  _},
    /*  7 */ { _,  3,  _,  _,  4,  _},
    /*  8 */ { _,  _,  5,  _,  1,  _},
    /*  9 */ { _,  _,  _,  5,  1,  _},
    /* 10 */ { 5,  4,  _,  _,  _,  _},
    /* 11 */ { V,  _,  V,  _,  1,  _},
    /* 12 */ { _,  V,  3,  _,  1,  _},
    /* 13 */ { _,  _,  1,  3,  _,  2},
    /* 14 */ { _,  _,  V,  5,  _,  1},
    /* 15 */ { _,  V,  V,  _,  3,  _},
    /* 16 */ { _,  V,  V,  _,  1,  _},
    /* 17 */ { 1,  V,  _,  _,  3,  _},
    /* 18 */ { _,  V,  _,  2,  _,  4},
    /* 19 */ { 2,  _,  5,  _,  4,  _},
    /* 20 */ { 1,  _,  4,  _,  5,  _},
    /* 21 */ { V,  _,  2,  _,  1,  _},
    /* 22 */ { V,  _,  _,  1,  V,  1},
    /* 23 */ { V,  1,  1,  _,  3,  _},
    /* 24 */ { V,  1,  1,  2,  _,  _},
    /* 25 */ { V,  1,  5,  _,  3,  _},
    /* 26 */ { V,  _,  _,  2,  1,  4},
    /* 27 */ { _,  V,  _,  2,  1,  4},
    /* 28 */ { V,  1,  _,  4,  V,  _},
    /* 29 */ { _,  V,  2,  1,  _,  2},
};
// clang-format on

constexpr int H1[] = {24, 27, 2, 11, 12, -1};
constexpr int H2[] = {23, 24, -1, 12, 15, 20};

// clang-format off
constexpr Recipe kRecipes[] = {
    /*  1 */ {{H1, H1, H1, H2, H2, H2},  { _,  _,  _,  5,  1,  _}},
    /*  2 */ {{H1, H1, H1, H2, H2, H2},  { _,  5,  2,  _,  _,  _}},
    /*  3 */ {{H1, H1, H1, H2, H2, H2},  { 0,  2,  4,  _,  _,  _}},
    /*  4 */ {{H1, H1, H1, H2, H2, H2},  { _,  _,  _,  0,  2,  4}},
    /*  5 */ {{H1, H1, H1, H2, H2, H2},  { _,  0,  _,  2,  4,  _}},
    /*  6 */ {{H1, H1, H1, H2, H2, H2},  { _,  _,  _,  0,  5,  1}},
    /*  7 */ {{H1, H1, H1, H2, H2, H2},  { _,  0,  _,  0,  3,  _}},
    /*  8 */ {{H1, H1, H1, H2, H2, H2},  { _,  1,  5,  0,  _,  _}},
    /*  9 */ {{H1, H1, H1, H2, H2, H2},  { 0,  _,  _,  _,  1,  5}},
    /* 10 */ {{H1, H1, H1, H2, H2, H2},  { 2,  4,  3,  _,  3,  _}},
    /* 11 */ {{H1, H1, H1, H2, H2, H2},  { 0,  1,  _,  3,  _,  4}},
    /* 12 */ {{H1, H1, H1, H2, H2, H2},  { 2,  4,  _,  3,  _,  0}},
    /* 13 */ {{H1, H1, H1, H2, H2, H2},  { 2,  4,  0,  _,  3,  _}},
    /* 14 */ {{H1, H1, H1, H2, H2, H2},  { _,  2,  3,  3,  2,  _}},
    /* 15 */ {{H1, H1, H1, H2, H2, H2},  { _,  _,  2,  3,  2,  1}},
    /* 16 */ {{H1, H1, H1, H2, H2, H2},  { _,  0,  3,  2,  _,  5}},
    /* 17 */ {{H1, H1, H1, H2, H2, H2},  { 2,  _,  3,  _,  1,  4}},
    /* 18 */ {{H1, H1, H1, H2, H2, H2},  { 0,  1,  5,  0,  3,  _}},
    /* 19 */ {{H1, H1, H1, H2, H2, H2},  { 0,  1,  _,  3,  1,  2}},
    /* 20 */ {{H1, H1, H1, H2, H2, H2},  { 0,  _,  3,  2,  4,  3}},
    /* 21 */ {{H1, H1, H1, H2, H2, H2},  { 0,  4,  2,  0,  3,  _}},
    /* 22 */ {{H1, H1, H1, H2, H2, H2},  { 0,  4,  2,  1,  5,  _}},
    /* 23 */ {{H1, H1, H1, H2, H2, H2},  { _,  0,  4,  5,  1,  3}},
    /* 24 */ {{H1, H1, H1, H2, H2, H2},  { 1,  5,  6,  2,  _,  4}},
    /* 25 */ {{H1, H1, H1, H2, H2, H2},  { 0,  5,  1,  4,  _,  0}},
    /* 26 */ {{H1, H1, H1, H2, H2, H2},  { 5,  _,  3,  5,  1,  3}},
    /* 27 */ {{H1, H1, H1, H2, H2, H2},  { 0,  5,  3,  5,  3,  0}},
    /* 28 */ {{H1, H1, H1, H2, H2, H2},  { 0,  5,  4,  0,  2,  4}},
    /* 29 */ {{H1, H1, H1, H2, H2, H2},  { 0,  5,  4,  0,  3,  5}},
    /* 30 */ {{H1, H1, H1, H2, H2, H2},  { 0,  5,  4,  0,  4,  5}},
    /* 31 */ {{H1, H1, H1, H2, H2, H2},  { 0,  5,  4,  1,  3,  2}},
    /* 32 */ {{H1, H1, H1, H2, H2, H2},  { 0,  5,  4,  1,  3,  5}},
    /* 33 */ {{H1, H1, H1, H2, H2, H2},  { 0,  5,  4,  4,  5,  3}},
};
// clang-format on

Level Hexagon18Level(int n) {
  const std::vector elements = {8, 9, 10, 11, 12, 13};
  return kHexagonDeck.Deal(elements, Hexagon18().shapes(),
                           StepsOf(kTransformations, n, elements.front()));
}

Level Hexagon36Level(int n) {
  // Cut as free outlines, so the reference of every card names element 0.
  const auto shapes = ListExtensions::Map(
      Hexagon36().elementsPoints(),
      [](const PointList& points) { return Hexagon36().getShape(points, Level::standardFiling); });
  return kHexagonDeck.Deal({0, 1, 2, 3, 4, 5}, shapes, StepsOf(kTransformations, n));
}

}  // namespace

const LevelPack& Hexagon18Pack() {
  static const LevelPack pack({
      .address = MapName::hexagon,
      .count = std::size(kTransformations),
      .build = Hexagon18Level,
      .has_blank = true,
      .clamps = true,
  });
  return pack;
}

const LevelPack& Hexagon36Pack() {
  static const LevelPack pack({
      .address = MapName::hexagon36,
      .count = std::size(kTransformations),
      .build = Hexagon36Level,
      .grid = &Hexagon36().centroid(),
      .has_blank = true,
  });
  return pack;
}

const LevelPack& HexagonSamePack() {
  static const LevelPack pack({
      .address = MapName::hexagonSame,
      .count = std::size(kRecipes),
      .build = [](int n) { return Build(kRecipes[n - 1], kHexagonDeck); },
      .grid = &Hexagon36().centroid(),
  });
  return pack;
}

}  // namespace quorin
