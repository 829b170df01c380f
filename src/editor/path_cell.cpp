/*
 * Draws a palette card as flat shapes under the cell's node: its piece, and the border of its form
 * around it.
 */
#include "editor/path_cell.h"

#include "drawing/shape_extension.h"
#include "model/card_form.h"
#include "model/level.h"

namespace quorin {
namespace {

/// The miniature board, as a part of the cell.
constexpr float kBoardInCell = 0.9f;
constexpr float kBorderThickness = 0.05f;

}  // namespace

void PathCell::Render() {
  // Render runs again on a reused cell, whose former card would otherwise stay visible.
  node().DestroyChildren();
  ShapeExtension::AddPolygones(node(), card.shape.path, scheme.outlineColor, 0,
                               diameter() * kBoardInCell / Level::standardSize);
  ShapeExtension::AddPolylines(node(), CardFormExtension::Path(card.form, diameter()),
                               scheme.outlineColor, kBorderThickness, 0);
}

}  // namespace quorin
