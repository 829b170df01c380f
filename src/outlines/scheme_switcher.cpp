/*
 * Composes the small map that previews a colour scheme, with the two halves first and the blended
 * rim last.
 */
#include "outlines/scheme_switcher.h"

#include <numbers>

#include "geometry/lattice.h"
#include "geometry/path_transforms.h"
#include "geometry/polygons.h"

namespace quorin::Pathes {

Map monoSchemeMap(float d, const ColorScheme& scheme, bool highlighted) {
  constexpr float kMargin = 12;
  // Highlighting shrinks the hexagon, for d = 100 from a radius of 50 to 47.5, while the map's own
  // size stays 112.
  const float r = (highlighted ? 0.475f : 0.5f) * d;
  const PathSet half = DeconstructedHexagon(2 * r, {3, 6, 9, 12}, {}, -30);
  // A half turn of the first half yields the second, so their shapes cannot drift apart.
  const PathSet other_half = TransformedBy(half, AffineTransform::Rotation(std::numbers::pi));
  const Color blend = quorin::Lerp(scheme.backgroundColor, scheme.outlineColor, 0.5f);
  return {d + kMargin,
          {Card(Shape(kClear, scheme.outlineColor, half)),
           Card(Shape(kClear, scheme.backgroundColor, other_half)),
           Card(Shape(blend, blend, Polygon(6, r, {}, 90.0f), 0.2f * r))}};
}

}  // namespace quorin::Pathes
