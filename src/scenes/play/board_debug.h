#pragma once

#include "scenes/play/map_node.h"

namespace quorin {

/// A developer's view of the board: below it each contour of its outline in a box of its own, and
/// above it the cells of the grid that are still wrong.
class BoardDebug : public Component {
 public:
  BoardDebug(Node& node, MapNode& board, const Model& model);

  /// Whether the contours are drawn, and whether the cells are.
  bool debugDraw = true;
  bool debugMap = true;

  /// For after every judgement of the board.
  void DrawDebudMap();

 private:
  void DrawContours(const PathSet& outline, float board_diameter);

  const Model& model_;
  Node& container_;
  Node& debug_container_;
};

}  // namespace quorin
