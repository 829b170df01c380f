#pragma once

#include "engine/shapes.h"

namespace quorin {

class ButtonShaper;

/// A disc in a button's background colour, behind the button and a little larger. On that
/// background it is not seen; on any other it keeps the button legible.
class ButtonBacking : public Component {
 public:
  /// Gives a backing to every button below `root`, hidden or not.
  static void AddBelow(const Node& root);

  ButtonBacking(Node& node, const ButtonShaper& button);

 private:
  void OnLateFrame() override;

  const ButtonShaper& button_;
  FilledPolygon& disc_;
};

}  // namespace quorin
