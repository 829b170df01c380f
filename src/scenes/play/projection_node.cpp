/*
 * Draws the frame over the board as two outlines, one solid and one dashed, and leaves the
 * selected card to a child node that turns it. Setting the form redraws both outlines, while
 * setting a card or the preview mode only decides which of them is seen.
 */
#include "scenes/play/projection_node.h"

#include <utility>

#include "interface/dashed_path_node.h"
#include "interface/sk_action.h"
#include "scenes/play/frame.h"

namespace quorin {

ProjectionNode::ProjectionNode(Node& node, float diameter)
    : Component(node),
      diameter_(diameter),
      polyline_(node.Add<Polyline>()),
      dashed_path_(node.AddChild("Stroke").Add<DashedPathNode>()),
      card_node_(node.AddChild("CardSelectionNode").Add<CardSelectionNode>()) {
  polyline_.set_thickness(kFrameThickness);
  polyline_.sorting_order = dashed_path_.SortingOrder = 3;
  dashed_path_.speed = 0;
  dashed_path_.thickness = 0.03f;
  dashed_path_.dashSize = 0.14f;
  dashed_path_.dashSpacing = 0.12f;
  // With no card yet this leaves the solid line on and the dashed one off. Neither is given points
  // until the first `Redraw`.
  Initialize();
}

void ProjectionNode::set_cardForm(Card::Form form) {
  form_ = form;
  Redraw();
}

void ProjectionNode::set_card(std::optional<Card> card) {
  card_ = std::move(card);
  AddCard();
}

float ProjectionNode::rotation() const { return card_node_.skaction.rotation(); }

void ProjectionNode::set_rotation(float radians) { card_node_.skaction.set_rotation(radians); }

void ProjectionNode::Redraw() {
  const Contour ring = FrameOf(form_, diameter_);
  card_node_.set_scheme(scheme);
  polyline_.color = scheme.outlineColor;
  polyline_.set_points(ring);
  dashed_path_.outlineColor = Lerp(scheme.backgroundColor, scheme.outlineColor, 0.5f);
  dashed_path_.AddLines(ring);
}

void ProjectionNode::PreviewMode(bool isPreview) {
  previewing_ = isPreview;
  card_node_.set_shown(!isPreview);
  UpdateLinesState();
}

void ProjectionNode::AddCard() {
  // Actions stop before the angle is reset, so none is left to turn the new card away from 0.
  card_node_.skaction.RemoveAllActions();
  set_rotation(0);
  card_node_.AddCard(card_, diameter_);
  UpdateLinesState();
}

void ProjectionNode::UpdateLinesState() {
  // Either reason is enough, so leaving the preview keeps the dashes while a card is selected.
  const bool dashed = card_ || previewing_;
  polyline_.set_enabled(!dashed);
  dashed_path_.node().set_active(dashed);
}

}  // namespace quorin
