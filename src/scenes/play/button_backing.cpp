/*
 * Puts a disc on the node of each button found below a root, one sorting step behind the button,
 * and copies its colour from the button's scheme late in each frame.
 */
#include "scenes/play/button_backing.h"

#include "drawing/shape_extension.h"
#include "interface/button_shaper.h"
#include "scenes/play/frame.h"

namespace quorin {
namespace {

/// In diameters of the button.
constexpr float kSize = 1.14f;

}  // namespace

void ButtonBacking::AddBelow(const Node& root) {
  for (ButtonShaper* const button : root.FindAll<ButtonShaper>(Among::kAll))
    button->node().Add<ButtonBacking>(*button);
}

ButtonBacking::ButtonBacking(Node& node, const ButtonShaper& button)
    : Component(node),
      button_(button),
      disc_(ShapeExtension::AddFastPolygone(node,
                                            FrameOf(Card::Form::button, kSize * 2 * button.r()),
                                            kClear, button.sortingOrder - 1)) {}

void ButtonBacking::OnLateFrame() { disc_.color = button_.scheme().backgroundColor; }

}  // namespace quorin
