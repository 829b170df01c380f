#pragma once

#include "engine/text.h"
#include "interface/presentation_node.h"
#include "model/sight.h"
#include "scenes/common/hex_rect_button.h"

namespace quorin {

/// One mode of the sight chooser: a bar with its name. A page is half a screen wide, so the bars of
/// its neighbours show at the sides.
class SightPageNode : public PresentationNodeBase {
 public:
  SightPageNode(Node& node, const Sight& sight, int sorting_order);

  const Sight& sight() const { return sight_; }
  Text& title() const { return title_; }

  void Layout() override;
  /// The bar takes its own presses, also while its page is not the current one.
  bool ShowsButtonsAt(Vec2) const override { return false; }

  /// Has the chooser scroll to this page.
  void Tap();

  Vec3 ButtonOffset() const;
  static float ButtonWidth();

 private:
  HexRectButton& NewButton(int sorting_order);

  Sight sight_;
  HexRectButton& button_;
  Text& title_;
};

}  // namespace quorin
