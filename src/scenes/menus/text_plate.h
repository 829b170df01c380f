#pragma once

#include "engine/shapes.h"
#include "engine/text.h"

namespace quorin {

/// A patch of the background's colour behind a text. It hides the stars there, which would be read
/// as accents and full stops.
class TextPlate : public Component {
 public:
  /// Gives a plate to every text below `root`, hidden or not.
  static void AddBelow(const Node& root);

  TextPlate(Node& node, Text& text);

 private:
  void OnLateFrame() override;

  Text& text_;
  FilledPolygon& plate_;
};

}  // namespace quorin
