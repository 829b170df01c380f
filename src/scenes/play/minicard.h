#pragma once

#include "drawing/polygon_gm.h"
#include "model/card.h"
#include "model/color_scheme.h"

namespace quorin {

class DashedPathNode;
class SKActionBehaviour;

/// One tile of the tray: a card at its place in a miniature of the board, dimmed while it is
/// hidden, enlarged and dashed while it is selected.
class Minicard : public Component {
 public:
  Minicard(Node& node, const ColorScheme& scheme);

  /// Called once, before anything else. `diameter` is the tile's.
  void Initialize(Card card, float mapDiameter, float diameter);

  const Card& card() const { return card_; }
  /// Shows `card` at once, also in the middle of a turn.
  void set_card(Card card);
  /// Turns by `radians` to arrive at `card`.
  void TurnTo(Card card, float radians, float duration);

  bool selected() const { return selected_; }
  void set_selected(bool selected);
  void set_scheme(const ColorScheme& scheme);
  /// In remove mode the tile wears a badge and trembles; otherwise it bobs.
  void set_editing(bool editing);

  /// Gives the tile the place about which it bobs.
  void Place(Vec2 place);
  /// Pops up out of nothing, after a random delay.
  void Arrive();

 private:
  void Redraw();
  void Layout();
  void UpdateColors();
  Contour BorderPath() const;

  /// Back at its place and straight, it bobs or trembles afresh.
  void RestartIdle();
  void stopIdle();
  void startIdleAnimation();
  void trembleAnimation();
  void updateState();

  Card card_;
  float map_diameter_ = 1;
  float diameter_ = 1;
  ColorScheme scheme_;
  Vec2 place_{0};
  bool selected_ = false;
  bool editing_ = false;
  bool arriving_ = false;
  SKActionBehaviour& skaction_;
  Polyline& polyline_;
  PolygonGM& tile_polygon_;
  DashedPathNode& dashed_border_;
};

}  // namespace quorin
