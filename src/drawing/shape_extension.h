#pragma once

#include <string_view>

#include "drawing/polygon_gm.h"
#include "engine/shapes.h"
#include "geometry/path_transforms.h"
#include "model/map.h"

/// How outlines get onto the screen. Each shape is a new child of `parent`, at its origin and
/// scaled by `scale`, thickness included. To redraw, destroy the children and add them again.
namespace quorin::ShapeExtension {

Polyline& AddPolyline(Node& parent, Contour points, Color color, float thickness, int sorting_order,
                      float scale = 1, bool closed = true);

/// One closed polyline for each contour, its node tagged with `tag`.
void AddPolylines(Node& parent, const Contours& path, Color color, float thickness,
                  int sorting_order, float scale = 1, std::string_view tag = {});

/// All contours filled together, under the even-odd rule.
PolygonGM& AddPolygones(Node& parent, Contours path, Color color, int sorting_order,
                        float scale = 1);

PolygonGM& AddPolygonTriangles(Node& parent, PathSet triangles, Color color, int sorting_order,
                               float scale = 1);

/// `path` must be convex.
FilledPolygon& AddFastPolygone(Node& parent, Contour path, Color color, int sorting_order,
                               float scale = 1);

/// Every card, hidden or not, in one colour and at one order. A card's own colours only decide
/// whether it is stroked and whether it is filled.
void AddPolyMap(Node& parent, const Map& map, Color color, int sorting_order, float scale = 1);

/// Every card in its own colours: the last at `sorting_order`, each earlier one a step higher.
void AddPolyMap(Node& parent, const Map& map, int sorting_order, float scale = 1);

/// Recolours the polylines on the node and on its active descendants.
void StrokeShapes(const Node& node, Color stroke);

/// Recolours the filled polygons on the node and on its active descendants.
void FillShapes(const Node& node, Color fill);

// The same for outlines as the model holds them.

inline void AddPolylines(Node& parent, const PathSet& path, Color color, float thickness,
                         int sorting_order, float scale = 1, std::string_view tag = {}) {
  AddPolylines(parent, Pathes::ToVector2(path), color, thickness, sorting_order, scale, tag);
}

inline PolygonGM& AddPolygones(Node& parent, const PathSet& path, Color color, int sorting_order,
                               float scale = 1) {
  return AddPolygones(parent, Pathes::ToVector2(path), color, sorting_order, scale);
}

}  // namespace quorin::ShapeExtension
