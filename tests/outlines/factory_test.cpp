/*
 * Checks the outlines that are computed rather than stored: arcs and boxes, hint frames, signs,
 * the eye and the scheme switcher. Expected points are worked out by hand for small round sizes,
 * while larger shapes are tested by their extents, by whether they cover a given point, or by the
 * area in which two drawings differ.
 */
#include <numbers>

#include "outline_matchers.h"
#include "outlines/eye.h"
#include "outlines/hint_frames.h"
#include "outlines/primitives.h"
#include "outlines/scheme_switcher.h"
#include "outlines/signs.h"

namespace quorin::Pathes {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// For outlines that are symmetric about the origin; x and y are half the width and half the
// height.
auto Reaches(double x, double y) { return Spans(Point2D{-x, -y}, Point2D{x, y}); }

TEST(Primitives, AnArcLeavesOutItsEndAndASectorDoesNot) {
  // Two steps of 45 degrees start at (3, 0); the end of the arc, (1, 2), is left out. Arc takes
  // radians, whereas Pie below takes degrees.
  EXPECT_THAT(Arc({1, 0}, 2, 0, kQuarterTurn, 2), ElementsAre(IsAt(3, 0), IsAt(2.41421, 1.41421)));
  EXPECT_TRUE(Arc({}, 1, 0, 1, -3).empty());
  const Path2D pie = Pie(2.0, {1, 0}, 0.0, 90.0);
  ASSERT_THAT(pie, SizeIs(17));
  EXPECT_THAT(pie[15], IsAt(1, 2));
  // The last point is the centre, which closes the sector.
  EXPECT_THAT(pie[16], IsAt(1, 0));
}

TEST(Primitives, BoxesHaveTheirSizeLessTheirCorners) {
  EXPECT_THAT(PathSet{RoundedRect({2, 4}, 1, 8)}, Reaches(1.2929, 2.2929));
  EXPECT_DOUBLE_EQ(std::abs(Clipping::Area(HexButton({10, 4}))), 36);
  // The full box has 40; four corners of 0.5 each are gone. The sign of the area depends on the
  // direction of the outline, hence the absolute value.
  EXPECT_DOUBLE_EQ(std::abs(Clipping::Area(FacetRect({10, 4}, 0.25f))), 38);
}

TEST(HintFrames, ArrowsPointTheRightWay) {
  const Vec2 size{10, 4}, arrow{2, 0};
  const PathSet box = ArrowedBox(size, arrow, 45);
  EXPECT_THAT(box.at(0).at(2), IsAt(0, 1.5));
  // The lower edge is at -2, and an arrow with a base of 2 at 45 degrees adds 1. At 60 degrees it
  // adds 1.732, which gives the 3.732 of the title.
  EXPECT_THAT(box.at(1).at(2), IsAt(0, -3));

  const PathSet title = TitleBox(size, arrow, 60);
  EXPECT_THAT(title, testing::AllOf(SizeIs(8), testing::Each(SizeIs(2)), Reaches(5, 3.732)));

  // The line runs up the left side, cuts the corner and goes on along the top. A base of 2 *
  // sqrt(2) gives the arrow legs of 2, so its tip is at (-42.18, 92.18).
  EXPECT_THAT(ArrowedCornerBox({100, 200}, {2 * std::numbers::sqrt2, 0}, 45).at(0),
              ElementsAre(IsAt(-50, 58), IsAt(-50, 82.36), IsAt(-42.18, 90.18), IsAt(-42.18, 92.18),
                          IsAt(-40.18, 92.18), IsAt(-32.36, 100), IsAt(-8, 100)));
}

TEST(Signs, HaveTheirContoursAndExtents) {
  const struct {
    const char* name;
    PathSet outline;
    std::size_t contours;
    Point2D reach;
  } signs[] = {
      {"checkmark", CheckmarkPath(100), 1, {38.18, 30.94}},
      {"cross", aSquareStar(100, 0), 1, {50, 50}},
      {"plus", plus(100), 1, {50, 50}},
      {"minus", minus(100), 1, {50, 14.14}},
      {"card", playCard(100), 5, {42.93, 52.93}},
  };
  for (const auto& [name, outline, contours, reach] : signs) {
    EXPECT_THAT(outline, SizeIs(contours)) << name;
    EXPECT_THAT(outline, Reaches(reach.x, reach.y)) << name;
  }
  EXPECT_THAT(pencil(0.15, 0.3, 200), Spans(Point2D{-15, -100}, Point2D{15, 95}));
  const Bounds back = GetBounds(OctagramBack(100));
  // An even placement would give -0.5, so the sign sits 5 percent of its width to the left.
  EXPECT_NEAR(back.min.x / back.width(), -0.55, 1e-6);
}

TEST(Signs, TheLockAndTheSettingsStarAreHollow) {
  const PathSet lock = Lock(100, {10, 0});
  EXPECT_THAT(lock, SizeIs(2));
  EXPECT_TRUE(Covers(lock, {10, 75}));
  EXPECT_FALSE(Covers(lock, {10, 60}));

  const PathSet star = Settings(100);
  // The three probes go outwards along one line: the core ends between 14 and 16, and the rim is
  // reached again by 49.
  EXPECT_TRUE(Covers(star, {14, 0}));
  EXPECT_FALSE(Covers(star, {16, 0}));
  EXPECT_TRUE(Covers(star, {49, 0}));
}

TEST(Signs, KeepTheirShapeAtTheSizeOfAButton) {
  const auto distortion = [](const PathSet& half_unit, const PathSet& large) {
    // Both are compared at size 100. Rounding or coarse curves that depend on the size would show
    // as a share of the area.
    return AreaOfDifference(ScaledPaths(half_unit, 200), large) / Clipping::Area(large);
  };
  EXPECT_LT(distortion(plus(0.5), plus(100)), 0.002);
  EXPECT_LT(distortion(Lock(0.5, {}), Lock(100, {})), 0.002);
}

TEST(Signs, TheTriadLoops) {
  const auto change = [](double alpha) {
    return AreaOfDifference(HexTriades(100, 0), HexTriades(100, alpha));
  };
  EXPECT_LT(change(1), 1);
  // Rules out that the outline ignores alpha, which would satisfy the check above as well.
  EXPECT_GT(change(0.5), 100);
}

TEST(Eye, TurnsAboutItsCentre) {
  const PathSet eye = EyeShtamp(10, {1, 2}, kQuarterTurn);
  ASSERT_THAT(eye, SizeIs(8));
  // The radius is 5 about (1, 2), and a quarter turn carries the first point from the right to the
  // top. Point 16 lies opposite.
  EXPECT_THAT(eye[0].at(0), IsAt(1, 7));
  EXPECT_THAT(eye[0].at(16), IsAt(1, -3));
  EXPECT_THAT(eye[1].at(0), IsAt(-1.5, 2));
  EXPECT_THAT(eye[3], ElementsAre(IsAt(-2.63271, 2), IsAt(-3.96571, 2)));
}

TEST(SchemeSwitcher, ShowsBothColoursAndShrinksWhenPressed) {
  const ColorScheme& scheme = ColorScheme::blackOnWhite;
  const Map map = monoSchemeMap(100, scheme, true);
  EXPECT_EQ(map.diameter, 112);
  ASSERT_THAT(map.cards, SizeIs(3));
  EXPECT_EQ(map.cards[0].shape.fillColor, kBlack);
  EXPECT_TRUE(Covers(map.cards[0].shape.path, {-10, 10}));
  EXPECT_EQ(map.cards[1].shape.fillColor, kWhite);
  EXPECT_TRUE(Covers(map.cards[1].shape.path, {10, -10}));
  // 47.5 is 95 percent of half the size, and 41.136 is 47.5 * cos 30, as in a hexagon standing on
  // a corner.
  EXPECT_THAT(map.cards[2].shape.path, Reaches(41.136, 47.5));
}

}  // namespace
}  // namespace quorin::Pathes
