#pragma once

#include <optional>

#include "engine/shapes.h"
#include "interface/sk_action.h"
#include "model/card.h"
#include "model/color_scheme.h"

namespace quorin {

class DashedPathNode;

/// What turns along with the selected card: its outline in marching dashes, and the board's frame.
class CardSelectionNode : public Component {
 public:
  explicit CardSelectionNode(Node& node);

  void set_scheme(const ColorScheme& scheme);
  /// Outlines `card` on a board of that diameter. Without a card nothing is shown.
  void AddCard(const std::optional<Card>& card, float diameter);
  void Reset();
  void Run(SKAction action) { skaction.Run(std::move(action)); }
  /// Unlike a hidden node, it goes on turning while it is not shown.
  void set_shown(bool shown);

  /// Its rotation turns the whole node about the centre of the board.
  SKActionBehaviour& skaction;

 private:
  Polyline& border_polyline_;
  DashedPathNode& dashed_path_node_;
};

}  // namespace quorin
