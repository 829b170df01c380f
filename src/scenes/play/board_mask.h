#pragma once

#include "drawing/polygon_gm.h"
#include "gameplay/model.h"
#include "interface/sk_action.h"

namespace quorin {

/// The board as a card that can be turned over: a blank in the board's form, with a figure on it.
/// While it is shown the screen around it has the outline colour, and grown large enough it is
/// itself the background of the level. So one level flows into the next without a cut.
class BoardMask : public Component {
 public:
  BoardMask(Node& node, Card::Form form, float diameter);

  SKActionBehaviour& skaction;
  Node& maskBG;
  Node& maskFront;

  void Show(const ColorScheme& scheme);
  /// Leaves the whole screen in the colour of the blank.
  void Hide();

  /// `figure` is drawn for a board `map_diameter` across.
  void SetFigure(const PathSet& figure, float map_diameter);
  /// Shows the target of that level.
  void SetFigure(const Model& model) {
    SetFigure(model.GetPreviewPath(), model.startedMap().diameter);
  }
  /// Takes the blank and the figure away for good.
  void Clear();
  /// From now on the cards on the board are drawn over the blank.
  void SinkBelowBoard() { blank_.sorting_order = -1; }

  /// At 0 it is as large as the board; at 1 it covers the screen.
  void SetSpread(float spread);
  /// Goes from one spread to another, and keeps up with the window while it does.
  SKAction Spread(float from, float to, float duration);

 private:
  float GetScaleToBackground() const;

  Card::Form form_;
  float diameter_;
  PolygonGM& blank_;
  PolygonGM& figure_;
};

}  // namespace quorin
