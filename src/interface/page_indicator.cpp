/*
 * Draws a row of page dots, destroying and rebuilding all of them whenever the pages or the
 * current page are set. A new scheme recolours the dots in place and is kept for later rebuilds.
 */
#include "interface/page_indicator.h"

#include <algorithm>
#include <string>

#include "drawing/shape_extension.h"
#include "geometry/polygons.h"

namespace quorin {
namespace {

constexpr float kSpacing = 0.33f;
constexpr int kOrder = 11;

PathSet Octagon(float radius) { return Pathes::Polygon(8, radius, {}, 90.0f); }

}  // namespace

DotTextures pageIndicatorTextures(float outD) {
  // For an `outD` of 0.9 the line is 0.1 wide, the outer radius 0.35 and the inner one 0.225.
  const float line = outD / 9;
  const float outer = outD / 2 - line;
  const float inner = outer - 1.25f * line;
  const auto ring = [&](float radius) {
    return Card(Shape(kWhite, kClear, Octagon(radius), line));
  };
  return {.current = {outD, {ring(outer), Card(Shape(kWhite, kWhite, Octagon(inner)))}},
          .other = Map{outD, {ring(inner)}}};
}

void PageIndicator::setPages(std::vector<DotTextures> textures) {
  textures_ = std::move(textures);
  setCurrent(0);
}

void PageIndicator::setCurrent(int page) {
  // The upper bound is applied last, so without pages this gives -1. std::clamp does not allow an
  // upper bound below the lower one.
  current_ = std::min(std::max(page, 0), pages() - 1);
  node().DestroyChildren();
  for (int i = 0; i < pages(); ++i) {
    const auto& [current, other] = textures_[i];
    // The offset centres the row: three dots lie at -0.33, 0 and 0.33.
    Node& dot =
        node().AddChild("Dot_" + std::to_string(i), {kSpacing * (i - (pages() - 1) / 2.0f), 0});
    ShapeExtension::AddPolyMap(dot, i != current_ && other ? *other : current, scheme_.outlineColor,
                               kOrder);
  }
}

void PageIndicator::setScheme(const ColorScheme& scheme) {
  scheme_ = scheme;
  ShapeExtension::StrokeShapes(node(), scheme.outlineColor);
  ShapeExtension::FillShapes(node(), scheme.outlineColor);
}

}  // namespace quorin
