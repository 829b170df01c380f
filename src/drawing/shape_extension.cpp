#include "drawing/shape_extension.h"

#include "base/identifier.h"

namespace quorin::ShapeExtension {
namespace {

template <class T>
T& AddShape(Node& parent, const char* prefix, Color color, int sorting_order, float scale) {
  Node& node = parent.AddChild(prefix + Identifier::New().ToString());
  node.scale = Vec3(scale);
  T& shape = node.Add<T>();
  shape.color = color;
  shape.sorting_order = sorting_order;
  return shape;
}

void AddCard(Node& parent, const Shape& shape, Color stroke, Color fill, int sorting_order,
             float scale) {
  if (shape.lineWidth > 0 && !shape.strokeColor.IsClear()) {
    AddPolylines(parent, shape.path, stroke, shape.lineWidth, sorting_order, scale);
  }
  if (!shape.fillColor.IsClear()) AddPolygones(parent, shape.path, fill, sorting_order, scale);
}

}  // namespace

Polyline& AddPolyline(Node& parent, Contour points, Color color, float thickness, int sorting_order,
                      float scale, bool closed) {
  auto& polyline = AddShape<Polyline>(parent, "Polyline_", color, sorting_order, scale);
  polyline.set_thickness(thickness);
  polyline.set_closed(closed);
  polyline.set_points(std::move(points));
  return polyline;
}

void AddPolylines(Node& parent, const Contours& path, Color color, float thickness,
                  int sorting_order, float scale, std::string_view tag) {
  for (const Contour& contour : path) {
    AddPolyline(parent, contour, color, thickness, sorting_order, scale).node().tag = tag;
  }
}

PolygonGM& AddPolygones(Node& parent, Contours path, Color color, int sorting_order, float scale) {
  auto& polygon = AddShape<PolygonGM>(parent, "PolygonGM_", color, sorting_order, scale);
  polygon.SetOutline(std::move(path));
  return polygon;
}

PolygonGM& AddPolygonTriangles(Node& parent, PathSet triangles, Color color, int sorting_order,
                               float scale) {
  auto& polygon = AddShape<PolygonGM>(parent, "PolygonGM_", color, sorting_order, scale);
  polygon.set_points(triangles.empty() ? Contour() : Pathes::ToVector2(triangles.front()));
  polygon.triangulator = std::make_unique<TrianglesStore>(std::move(triangles));
  return polygon;
}

FilledPolygon& AddFastPolygone(Node& parent, Contour path, Color color, int sorting_order,
                               float scale) {
  auto& polygon = AddShape<FilledPolygon>(parent, "Polygon_", color, sorting_order, scale);
  polygon.set_points(std::move(path));
  return polygon;
}

void AddPolyMap(Node& parent, const Map& map, Color color, int sorting_order, float scale) {
  for (const Card& card : map.cards) {
    AddCard(parent, card.shape, color, color, sorting_order, scale);
  }
}

void AddPolyMap(Node& parent, const Map& map, int sorting_order, float scale) {
  for (auto card = map.cards.rbegin(); card != map.cards.rend(); ++card) {
    const Shape& shape = card->shape;
    AddCard(parent, shape, shape.strokeColor, shape.fillColor, sorting_order++, scale);
  }
}

void StrokeShapes(const Node& node, Color stroke) {
  for (Polyline* const polyline : node.FindAll<Polyline>()) polyline->color = stroke;
}

void FillShapes(const Node& node, Color fill) {
  for (FilledPolygon* const polygon : node.FindAll<FilledPolygon>()) polygon->color = fill;
}

}  // namespace quorin::ShapeExtension
