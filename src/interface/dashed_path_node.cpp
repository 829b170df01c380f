/*
 * Lays one dashed line along each edge of a closed outline and makes the dashes march by shifting
 * their offsets every frame. `AddLines` builds the lines; after that `PlaceDashes` changes nothing
 * but offsets, so a new thickness or dash size needs another `AddLines`.
 */
#include "interface/dashed_path_node.h"

#include <glm/geometric.hpp>
#include <string>

namespace quorin {

void DashedPathNode::AddLines(const Contour& points) {
  Reset();
  if (points.size() < 3) return;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Line& line = node().AddChild("Line-" + std::to_string(i), points[i]).Add<Line>();
    // The child node stands at the edge's first point, so the line's end is the whole edge, whose
    // length `PlaceDashes` measures. The modulo joins the last point to the first.
    line.SetEnds(Vec3(0), Vec3(points[(i + 1) % points.size()] - points[i], 0));
    line.set_thickness(thickness);
    line.set_dashes(Dashes{dashSize, dashSpacing});
    line.sorting_order = SortingOrder;
    lines_.push_back(&line);
  }
  UpdateColors();
  PlaceDashes();
}

void DashedPathNode::Reset() {
  lines_.clear();
  node().DestroyChildren();
}

void DashedPathNode::UpdateColors() {
  for (Line* const line : lines_) line->color = outlineColor;
}

void DashedPathNode::OnFrame(float delta_time) {
  lineOffset += speed * delta_time;
  PlaceDashes();
}

// Each edge takes the pattern up where the one before left it, so it runs on around the corners.
void DashedPathNode::PlaceDashes() {
  // With `lineOffset` 0 and edges 2, 3 and 4 long, the offsets are 0, -2 and -5.
  float offset = lineOffset;
  for (Line* const line : lines_) {
    line->set_dashes(Dashes{line->dashes()->size, line->dashes()->spacing, offset});
    offset -= glm::length(line->end());
  }
}

}  // namespace quorin
