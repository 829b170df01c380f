#pragma once

#include <optional>

#include "engine/text.h"
#include "interface/sk_action.h"
#include "model/color_scheme.h"

namespace quorin {

/// The toast: the text on its node, anchored on a canvas, on a filled box. `AddToast` builds one.
class TextNotificationNode : public Component {
 public:
  explicit TextNotificationNode(Node& node);

  /// The box takes the outline colour and the text the background colour, also in mid-show.
  ColorScheme scheme = ColorScheme::defaultScheme;

  Text& text() const { return text_; }
  Node& shapeGO() const { return shape_; }

  /// Slides from `up` to `down`, stays two seconds, and slides back. Both are heights of its centre
  /// in fractions of the canvas. A second call starts over.
  void ShowOnce(float up, float down);

 private:
  void OnLateFrame() override;

  void DrawBox();

  Text& text_;
  SKActionBehaviour& runner_;
  Node& shape_;
  /// None until it is first shown.
  std::optional<ColorScheme> drawn_scheme_;
};

}  // namespace quorin
