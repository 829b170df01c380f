#pragma once

#include <functional>

#include "engine/text.h"
#include "interface/node_helpers.h"
#include "model/color_scheme.h"

namespace quorin {

/// A hint: the text on its node, on a canvas, in a thin frame whose arrow points at something.
class LineArrow : public Component {
 public:
  /// Where the arrow is on the frame. A `Title` is centred on `arrowPosition`.
  enum class ArrowDirection { Bottom, TopLeft, Title };

  explicit LineArrow(Node& node);

  ColorScheme scheme = ColorScheme::defaultScheme;
  ArrowDirection direction = ArrowDirection::Bottom;
  /// The arrow's tip, in fractions of the canvas from the lower left.
  Vec2 arrowPosition{10, 10};
  /// When set, gives the `arrowPosition` every frame, so that the hint stays on what it points at.
  std::function<Vec2()> follow;
  /// In fractions of the canvas.
  Vec2 boxSize{3, 1};
  /// Width and length, in world units.
  Vec2 arrowSize{0.3f, 0.35f};
  /// Half the arrow's angle, in degrees.
  float arrowAlpha = 25;
  /// Has the hint drawn anew before the next picture. A change of the window does so too.
  bool isDirty = false;

  /// Holds the frame. It is a child, so it moves, hides and dies with the text.
  Node& shapeGO() const { return shape_; }

  void Redraw();

 private:
  void OnLateFrame() override;

  void Layout();
  void UpdateBgShape();

  Text& text_;
  Node& shape_;
  VisibleSizeWatcher screen_;
};

}  // namespace quorin
