/*
 * Builds shapes from path sets or flat coordinate lists and moves them. The shorter constructors
 * delegate to the one with colours, which sets all the fields.
 */
#include "model/shape.h"

#include <utility>

#include "geometry/path_transforms.h"

namespace quorin {

Shape::Shape(Color stroke_color, Color fill_color, PathSet path, float line_width,
             std::uint16_t reference)
    : strokeColor(stroke_color),
      fillColor(fill_color),
      lineWidth(line_width),
      path(std::move(path)),
      reference(reference) {}

Shape::Shape(PathSet path, float line_width, std::uint16_t reference)
    : Shape(kUnstyled, kUnstyled, std::move(path), line_width, reference) {}

// An unpaired last number is dropped. An empty list still gives one contour, without points,
// because `front` needs one to fill.
Shape::Shape(std::span<const double> coordinates, float line_width, std::uint16_t reference)
    : Shape(PathSet(1), line_width, reference) {
  for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2) {
    path.front().push_back({coordinates[i], coordinates[i + 1]});
  }
}

Shape Shape::transformedBy(const AffineTransform& transform) const {
  return {strokeColor, fillColor, Pathes::TransformedBy(path, transform), lineWidth, reference};
}

}  // namespace quorin
