/*
 * Builds the emblem boards, each a `Map` of cards sized by `d`. Most emblems take their shapes
 * from a `Figure`, either as lists of point numbers through `Pieces` or as a rim with two elements
 * through `Framed`. `Dotted` then adds a ring of small polygons and passes everything to `Board`,
 * which makes one card per shape. `test` goes straight to `Board`, and `editor` makes its single
 * card itself.
 */
#include "catalogue/asterism_shapes.h"

#include <numbers>

#include "geometry/clipping.h"
#include "geometry/euclid.h"
#include "geometry/path_transforms.h"
#include "geometry/polygons.h"
#include "model/figure.h"
#include "outlines/signs.h"

namespace quorin::AsterismShapes {
namespace {

// In units of the emblem's size.
constexpr float kBoardDiameter = 1.3f;
// Also the radius of the dots, so a change here resizes both.
constexpr float kLineWidth = 0.05f;

constexpr int kCardSides = 3;
constexpr double kUp = 90;

/// A ring of dots. The last one lies at `last_angle` degrees.
struct Dots {
  int count;
  double last_angle = 0;
  int corners = 16;
  double distance = 0.57;
};

constexpr Dots kTetragonDots{.count = 4};
constexpr Dots kHexagonDots{.count = 6, .last_angle = kUp};
constexpr Dots kOctagramDots{.count = 8};
// A distance of 0.55 less the dot radius of 0.05 brings the dots in to 0.5; the default 0.57 stops
// at 0.52.
constexpr Dots kTouchingOctagramDots{.count = 8, .corners = 10, .distance = 0.5 + kLineWidth};

PathSet UprightPolygon(int corners, double r, Point2D center = {}) {
  return {Pathes::Polygon(corners, r, center, kUp)};
}

Shape Outlined(float d, PathSet path) { return Shape(std::move(path), kLineWidth * d); }

std::vector<Shape> Pieces(float d, const Figure& figure, const std::vector<PointList>& outlines) {
  std::vector<Shape> pieces;
  for (const PointList& points : outlines) pieces.push_back(figure.getShape(points, d));
  return pieces;
}

/// The figure's rim around its elements 1 and 2.
std::vector<Shape> Framed(float d, const Figure& figure, PathSet rim) {
  return {Outlined(d, std::move(rim)), Outlined(d, figure.getShape(d, 1).path),
          Outlined(d, figure.getShape(d, 2).path)};
}

Map Dotted(float d, const Dots& dots, std::vector<Shape> shapes) {
  for (int i = 1; i <= dots.count; ++i) {
    // With six dots and `last_angle` 90, the first lies at 60 + 90 = 150 degrees and the last at
    // 450, which is 90 again.
    const double angle = 360.0 / dots.count * i + dots.last_angle;
    const Point2D center = Euclid::AtCircleDeg(Point2D(), angle, d * dots.distance);
    shapes.emplace_back(UprightPolygon(dots.corners, kLineWidth * d, center));
  }
  return Board(d, std::move(shapes));
}

}  // namespace

Map Board(float d, std::vector<Shape> shapes) {
  Map board{kBoardDiameter * d, {}};
  for (Shape& shape : shapes) {
    board.cards.emplace_back(kCardSides, Card::Form::button, std::move(shape), true);
  }
  return board;
}

Map tetragon(float d) {
  return Dotted(d, kTetragonDots, Framed(d, Tetragon(), UprightPolygon(4, d / 2)));
}

Map tetragonSame(float d) {
  // Both lists repeat in steps of 8, modulo 32: 3, 7, 10 is followed by 11, 15, 18. Moving one
  // point means moving its three counterparts too.
  const PointList cross = {3, 7, 10, 11, 15, 18, 19, 23, 26, 27, 31, 2};
  const PointList core = {2, 10, 18, 26};
  return Dotted(d, kTetragonDots, Pieces(d, Tetragon(), {cross, core}));
}

Map hexagon(float d) { return Dotted(d, kHexagonDots, {Outlined(d, UprightPolygon(6, d / 2))}); }

Map hexagon36(float d) {
  const PointList upper = {20, 29, 30, 0, 6, 9};
  // These are the numbers of `upper` plus 18, modulo 36: 20 becomes 38 - 36 = 2.
  const PointList lower = {27, 2, 11, 12, 18, 24};
  return Dotted(d, kHexagonDots, Pieces(d, Hexagon36(), {upper, lower}));
}

Map hexagonSame(float d) {
  const PointList rim = {24, 30, 0, 6, 12, 18};
  // Repeats in steps of 12, while `rim` and `core` step by 6.
  const PointList star = {20, 22, 25, 28, 32, 34, 1, 4, 8, 10, 13, 16};
  const PointList core = {32, 2, 8, 14, 20, 26};
  return Dotted(d, kHexagonDots, Pieces(d, Hexagon36(), {rim, star, core}));
}

Map octagram(float d) {
  const PointList lower = {24, 27, 28, 31, 10, 19, 20, 23};
  // The outline runs out to 19 and returns through 15, 11, 7 and 3, so those numbers belong here
  // twice.
  const PointList tips = {0, 3, 4, 7, 8, 11, 12, 15, 16, 19, 15, 11, 7, 3, 31};
  return Dotted(d, kOctagramDots, Pieces(d, Octogram(), {lower, tips}));
}

Map octagramSame(float d) {
  const PointList star = {24, 27, 46, 31, 0, 3, 34, 7, 8, 11, 38, 15, 16, 19, 42, 23};
  const PointList square = {4, 12, 20, 28};
  const PointList octagon = {31, 3, 7, 11, 15, 19, 23, 27};
  return Dotted(d, kTouchingOctagramDots, Pieces(d, Octogram(), {star, square, octagon}));
}

Map octagram4(float d) {
  return Dotted(d, kTetragonDots, Framed(d, Octogram(), {Pathes::octogram(d)}));
}

Map octagram8(float d) {
  return Dotted(d, kOctagramDots, Framed(d, Octogram(), {Pathes::octogram(d)}));
}

Map test(float d) {
  constexpr int kRingCorners = 32;
  std::vector<Shape> rings;
  for (const float radius : {0.5f, 0.4f, 0.3f, 0.2f, 0.1f}) {
    rings.push_back(Outlined(d, UprightPolygon(kRingCorners, radius * d)));
  }
  return Board(d, std::move(rings));
}

Map editor(float d) {
  constexpr double kHalfThickness = 0.15, kPointLength = 0.3, kLength = 1.06;
  constexpr double kTilt = std::numbers::pi / 4;
  const PathSet pencil = Pathes::pencil(kHalfThickness, kPointLength, kLength * d);
  const auto tilted = [&](double radians) {
    return Pathes::TransformedBy(pencil, AffineTransform::Rotation(radians));
  };
  // Turned 45 degrees each way, the pencils cross at right angles. Xor drops the area that both
  // cover, which leaves the crossing open.
  const PathSet crossed = Clipping::Xor(tilted(kTilt), tilted(-kTilt), Clipping::kFine);
  return {kBoardDiameter * d, {Card(Outlined(d, crossed))}};
}

}  // namespace quorin::AsterismShapes
