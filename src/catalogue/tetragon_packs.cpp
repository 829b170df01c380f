#include "catalogue/level_table.h"
#include "catalogue/packs.h"

namespace quorin {
namespace {

using namespace level_table;

// clang-format off
constexpr Solution kTransformations[] = {
    /*  1 */ { V,  _,  _,  V},
    /*  2 */ { V,  _,  2,  _},
    /*  3 */ { _,  _,  V,  2},
    /*  4 */ { _,  V,  1,  _},
    /*  5 */ { V,  _,  _,  2},
    /*  6 */ { V, -1,  _,  _},
    /*  7 */ { 1, -1,  _,  _},
    /*  8 */ { _, -2,  _,  V},
    /*  9 */ { V,  _,  1,  _},
    /* 10 */ { _,  V,  V,  2},
    /* 11 */ {-1,  _, -1,  V},
    /* 12 */ { V,  _,  V,  2},
    /* 13 */ { _,  V,  1,  1},
    /* 14 */ { 1,  3,  2,  _},
    /* 15 */ {-1,  _,  1,  2},
    /* 16 */ { _,  V, -1,  V},
    /* 17 */ { 1,  3,  _,  2},
    /* 18 */ { _,  1,  1,  0},
    /* 19 */ { _, -1,  1,  1},
    /* 20 */ { 1,  1,  1,  0},
    /* 21 */ { 1,  2,  1, -1},
    /* 22 */ { 3,  1,  0,  0},
    /* 23 */ { 1, -1,  0,  2},
};
// clang-format on

constexpr int T1[] = {10, 19, 21, -1, 29, 31};
constexpr int T2[] = {5, 7, 10, 11, 13, -1};
constexpr int T3[] = {0, 8, 11, 31};
constexpr int T4[] = {10, 31, 0, 8, 16, 19};

// clang-format off
constexpr Recipe kRecipes[] = {
    /*  1 */ {{T1, T1, T1, T2, T2, T2},  { _,  0,  _,  2,  _,  _}},
    /*  2 */ {{T1, T1, T1, T2, T2, T2},  { _,  _,  _,  1,  0,  _}},
    /*  3 */ {{T1, T1, T1, T2, T2, T2},  { 0,  _,  _,  0,  2,  _}},
    /*  4 */ {{T1, T1, T1, T2, T2, T2},  { 0,  2,  _,  2,  _,  _}},
    /*  5 */ {{T1, T1, T1, T2, T2, T2},  { 0,  2,  _,  1,  _,  _}},
    /*  6 */ {{T3, T3, T3, T1, T1, T1},  { 2,  3,  _,  2,  _,  _}},
    /*  7 */ {{T3, T3, T3, T1, T1, T1},  { _,  1,  _,  1,  0,  _}},
    /*  8 */ {{T3, T3, T3, T1, T1, T1},  { 1,  _,  _,  2,  3,  _}},
    /*  9 */ {{T1, T1, T2, T2, T4, T4},  { 0,  _,  2,  _,  2,  _}},
    /* 10 */ {{T1, T1, T2, T2, T4, T4},  { _,  _,  0,  _,  3,  1}},
    /* 11 */ {{T1, T1, T2, T2, T4, T4},  { 2,  _,  2,  _,  0,  _}},
    /* 12 */ {{T3, T3, T3, T1, T1, T1},  { 3,  2,  _,  3,  1,  _}},
    /* 13 */ {{T3, T3, T3, T1, T1, T1},  { 3,  1,  _,  1,  2,  _}},
    /* 14 */ {{T1, T1, T1, T2, T2, T2},  { 3,  2,  _,  2,  3,  _}},
    /* 15 */ {{T1, T1, T1, T2, T2, T2},  { 3,  2,  _,  1,  2,  _}},
    /* 16 */ {{T1, T1, T1, T2, T2, T2},  { 3,  1,  _,  3,  1,  _}},
    /* 17 */ {{T1, T1, T1, T2, T2, T2},  { 2,  0,  _,  3,  1,  _}},
    /* 18 */ {{T1, T1, T1, T2, T2, T2},  { 2,  0,  _,  1,  0,  _}},
    /* 19 */ {{T1, T1, T2, T2, T4, T4},  { 0,  _,  0,  1,  _,  2}},
    /* 20 */ {{T1, T1, T2, T2, T1, T2},  { _,  _,  0,  1,  2,  3}},
    /* 21 */ {{T1, T1, T2, T2, T4, T4},  { _,  0,  0,  2,  _,  2}},
    /* 22 */ {{T1, T1, T2, T2, T4, T4},  { 0,  1,  _,  _,  2,  3}},
    /* 23 */ {{T1, T1, T2, T2, T4, T4},  { _,  _,  0,  1,  2,  3}},
    /* 24 */ {{T1, T1, T2, T2, T4, T4},  { _,  0,  1,  3,  _,  0}},
    /* 25 */ {{T1, T1, T2, T2, T4, T4},  { 0,  2,  _,  1,  1,  _}},
    /* 26 */ {{T1, T1, T2, T2, T4, T4},  { 0,  2,  1,  _,  3,  _}},
    /* 27 */ {{T1, T1, T2, T2, T4, T4},  { 0,  2,  _,  _,  1,  3}},
    /* 28 */ {{T1, T1, T2, T2, T4, T4},  { _,  _,  0,  2,  1,  3}},
    /* 29 */ {{T1, T1, T2, T2, T4, T4},  { _,  3,  3,  1,  1,  3}},
    /* 30 */ {{T1, T1, T2, T2, T4, T4},  { 3,  2,  3,  2,  _,  2}},
    /* 31 */ {{T1, T1, T2, T2, T4, T4},  { 3,  1,  2,  0,  _,  2}},
    /* 32 */ {{T1, T1, T2, T2, T4, T4},  { 3,  1,  2,  _,  0,  2}},
    /* 33 */ {{T1, T1, T2, T2, T4, T4},  { 0,  3,  0,  2,  0,  1}},
    /* 34 */ {{T1, T1, T2, T2, T4, T4},  { 1,  2,  1,  2,  3,  4}},
    /* 35 */ {{T1, T1, T2, T2, T4, T4},  { 0,  1,  0,  1,  1,  3}},
    /* 36 */ {{T1, T1, T2, T2, T4, T4},  { 0,  1,  0,  1,  1,  2}},
    /* 37 */ {{T1, T1, T2, T2, T4, T4},  { 0,  1,  0,  3,  0,  2}},
    /* 38 */ {{T1, T1, T2, T2, T4, T4},  { 0,  1,  0,  3,  1,  3}},
    /* 39 */ {{T1, T1, T2, T2, T4, T4},  { 0,  1,  2,  3,  0,  3}},
    /* 40 */ {{T1, T1, T2, T2, T4, T4},  { 0,  1,  2,  3,  1,  3}},
    /* 41 */ {{T1, T1, T2, T2, T4, T4},  { 0,  2,  1,  3,  0,  2}},
    /* 42 */ {{T1, T1, T2, T2, T4, T4},  { 0,  2,  2,  3,  1,  3}},
};
// clang-format on

Level TetragonLevel(int n) {
  return kTetragonDeck.Deal({0, 1, 2, 3}, StepsOf(kTransformations, n));
}

}  // namespace

const LevelPack& TetragonPack() {
  static const LevelPack pack({
      .address = MapName::tetragon,
      .count = std::size(kTransformations),
      .build = TetragonLevel,
      .grid = &Tetragon().centroid(),
      .has_blank = true,
      .clamps = true,
  });
  return pack;
}

const LevelPack& TetragonSamePack() {
  static const LevelPack pack({
      .address = MapName::tetragonSame,
      .count = std::size(kRecipes),
      .build = [](int n) { return Build(kRecipes[n - 1], kTetragonDeck); },
      .grid = &Tetragon().centroid(),
  });
  return pack;
}

}  // namespace quorin
