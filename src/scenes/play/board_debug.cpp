/*
 * Draws two aids beside a board: the contours of its latest outline, each in a numbered box, and a
 * small map of the cells around the judge's centroid. The boxes follow the board's redraws, while
 * the map is drawn on request. Each has its own flag and container, so one can be cleared without
 * the other.
 */
#include "scenes/play/board_debug.h"

#include "drawing/shape_extension.h"
#include "outlines/centroid_overlay.h"
#include "outlines/primitives.h"
#include "scenes/play/frame.h"

namespace quorin {
namespace {

constexpr int kBoxesInRow = 6;
constexpr Vec2 kFirstBox{-9, -2.5f};
constexpr Vec2 kMapPlace{-5, 3};
constexpr float kMapDiameter = 3;

}  // namespace

BoardDebug::BoardDebug(Node& node, MapNode& board, const Model& model)
    : Component(node),
      model_(model),
      container_(node.AddChild("Container")),
      debug_container_(node.AddChild("DebugContainer", kMapPlace)) {
  // The diameter is captured once, so a later change of the board's size would not reach the
  // boxes. The flag is read at each redraw and can be switched at any time.
  Keep(board.redrawn.Connect([this, diameter = board.renderDiameter()](const PathSet& outline) {
    if (debugDraw) DrawContours(outline, diameter);
  }));
}

void BoardDebug::DrawContours(const PathSet& outline, float board_diameter) {
  const Color color = model_.scheme.highlightedOutlineColor;
  container_.DestroyChildren();
  int i = 0;
  // Scales the full width of the board to 0.9, which leaves a margin in a box of 1. A board of 6
  // gives a factor of 0.15.
  for (const Path2D& contour : Pathes::ScaledPaths(outline, 0.9 / board_diameter)) {
    // Six to a row, with rows going down: index 8 is column 2 of row 1, at (-9 + 2, -2.5 - 1) =
    // (-7, -3.5).
    const Vec2 place = kFirstBox + Vec2(i % kBoxesInRow, -(i / kBoxesInRow));
    const std::string number = std::to_string(i++);
    ShapeExtension::AddPolylines(container_.AddChild("DebugShapeBox_" + number, place),
                                 PathSet{Pathes::Rect({1, 1})}, color, 0.009f, 0);
    ShapeExtension::AddPolylines(container_.AddChild("DebugShape_" + number, place),
                                 PathSet{contour}, color, 0.02f, 0);
  }
}

void BoardDebug::DrawDebudMap() {
  // Returns before the clearing, so a map drawn earlier stays when the flag is turned off.
  if (!debugMap) return;
  const Color color = model_.scheme.highlightedOutlineColor;
  const MapDiffXOR& judge = model_.diffDetector();
  debug_container_.DestroyChildren();
  ShapeExtension::AddPolyline(debug_container_, FrameOf(model_.level().map.form(), kMapDiameter),
                              color, 0.1f, 0);
  // Without a centroid there are no cells to work out, and the frame stands alone.
  if (!judge.centroid()) return;
  // The cells are in the level's standard size, so they are scaled to fit the frame of 3 units.
  for (const PathSet& cell : getPolygons(*judge.centroid(), judge.currentImprint()))
    ShapeExtension::AddPolygones(debug_container_, cell, color, 0,
                                 kMapDiameter / Level::standardSize);
}

}  // namespace quorin
