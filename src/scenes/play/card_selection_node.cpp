/*
 * Keeps two lines that turn as one: the solid frame on the node itself and the dashed card outline
 * on a child of it. AddCard fills both, Reset empties both, and set_shown hides them without
 * touching their contents.
 */
#include "scenes/play/card_selection_node.h"

#include "interface/dashed_path_node.h"
#include "model/level.h"
#include "outlines/primitives.h"
#include "scenes/play/frame.h"

namespace quorin {

CardSelectionNode::CardSelectionNode(Node& node)
    : Component(node),
      skaction(node.Add<SKActionBehaviour>()),
      border_polyline_(node.Add<Polyline>()),
      dashed_path_node_(node.AddChild("CardOutline").Add<DashedPathNode>()) {
  border_polyline_.set_thickness(kFrameThickness);
  border_polyline_.sorting_order = 4;
  dashed_path_node_.SortingOrder = 5;
  dashed_path_node_.speed = 0.5f;
  dashed_path_node_.dashSize = 0.24f;
  dashed_path_node_.dashSpacing = 0.16f;
}

void CardSelectionNode::set_scheme(const ColorScheme& scheme) {
  border_polyline_.color = scheme.outlineColor;
  dashed_path_node_.outlineColor = scheme.selectionColor;
  dashed_path_node_.UpdateColors();
}

void CardSelectionNode::AddCard(const std::optional<Card>& card, float diameter) {
  if (!card) return Reset();
  // Card paths are measured against Level::standardSize, so a board half that wide halves them.
  const PathSet outline = Pathes::ScaledPaths(card->shape.path, diameter / Level::standardSize);
  // Only the first contour is dashed; further contours of the card get no dashes.
  dashed_path_node_.AddLines(FirstContour(outline));
  border_polyline_.set_points(FrameOf(card->form, diameter));
}

void CardSelectionNode::Reset() {
  border_polyline_.set_points({});
  dashed_path_node_.Reset();
}

void CardSelectionNode::set_shown(bool shown) {
  // The frame shares its node with `skaction`, so only the line is disabled there; the child can
  // be deactivated whole.
  border_polyline_.set_enabled(shown);
  dashed_path_node_.node().set_active(shown);
}

}  // namespace quorin
