#pragma once

#include <cstdint>
#include <span>

#include "base/color.h"
#include "geometry/affine_transform.h"
#include "geometry/path.h"
#include "model/figure_code.h"

namespace quorin {

/// An outline and how it is drawn.
struct Shape {
  /// The colour of a shape that has not been given one; whoever draws it chooses another.
  static constexpr Color kUnstyled{1, 0, 0, 1};

  Shape() = default;
  Shape(Color stroke_color, Color fill_color, PathSet path, float line_width = 0,
        std::uint16_t reference = 0);
  explicit Shape(PathSet path, float line_width = 0, std::uint16_t reference = 0);
  /// One contour, from x0, y0, x1, y1 and so on.
  Shape(std::span<const double> coordinates, float line_width, std::uint16_t reference);

  FigureCode getFigureNumber() const { return static_cast<FigureCode>(reference >> 8); }
  int ElementIndex() const { return reference & 0xFF; }

  /// Moves the outline; the line keeps its width.
  Shape transformedBy(const AffineTransform& transform) const;

  bool operator==(const Shape&) const = default;

  Color strokeColor;
  Color fillColor;
  /// In board units; 0 draws no line.
  float lineWidth = 0;
  PathSet path;
  /// Figure code times 256 plus element index; 0 for an outline that belongs to no figure.
  std::uint16_t reference = 0;
};

}  // namespace quorin
