#pragma once

#include <optional>

#include "scenes/play/card_selection_node.h"

namespace quorin {

/// The lines over the board. Its frame is solid while nothing is selected; with a selection a
/// dashed frame stays behind, and a solid one turns with the card.
class ProjectionNode : public Component {
 public:
  ProjectionNode(Node& node, float diameter);

  /// Takes effect with the next `Redraw`.
  ColorScheme scheme = ColorScheme::defaultScheme;

  /// Shows the lines that go with the present card.
  void Initialize() { AddCard(); }

  Card::Form cardForm() const { return form_; }
  void set_cardForm(Card::Form form);
  /// The selected card as it lies, untouched by the drag.
  const std::optional<Card>& card() const { return card_; }
  /// Also ends whatever turn the overlay was making.
  void set_card(std::optional<Card> card);
  /// How far the selection is turned from there, in radians.
  float rotation() const;
  void set_rotation(float radians);

  void Redraw();
  /// While the board shows the target, only the dashed frame is drawn.
  void PreviewMode(bool isPreview);

  CardSelectionNode& cardNode() const { return card_node_; }

 private:
  void AddCard();
  void UpdateLinesState();

  float diameter_;
  Card::Form form_ = Card::Form::circle;
  std::optional<Card> card_;
  bool previewing_ = false;
  Polyline& polyline_;
  DashedPathNode& dashed_path_;
  CardSelectionNode& card_node_;
};

}  // namespace quorin
