/*
 * Scales one node that holds two polygons: a blank in a card form and, drawn above it, a figure.
 * Show paints the blank in the background colour and gives the figure and the screen behind it the
 * outline colour. Hide passes the blank's colour to the camera before the node goes, so a blank
 * that fills the screen vanishes without a visible change.
 */
#include "scenes/play/board_mask.h"

#include <cmath>

#include "drawing/shape_extension.h"
#include "interface/node_helpers.h"
#include "model/card_form.h"
#include "outlines/primitives.h"

namespace quorin {

BoardMask::BoardMask(Node& node, Card::Form form, float diameter)
    : Component(node),
      skaction(node.Add<SKActionBehaviour>()),
      maskBG(node.AddChild("MaskBG")),
      maskFront(node.AddChild("MaskFront")),
      form_(form),
      diameter_(diameter),
      blank_(ShapeExtension::AddPolygones(maskBG, CardFormExtension::Path(form, diameter), {}, 1)),
      figure_(ShapeExtension::AddPolygones(maskFront, PathSet(), {}, 2)) {}

void BoardMask::Show(const ColorScheme& scheme) {
  blank_.color = scheme.backgroundColor;
  figure_.color = camera().background = scheme.outlineColor;
  node().set_active(true);
}

void BoardMask::Hide() {
  camera().background = blank_.color;
  node().set_active(false);
}

void BoardMask::SetFigure(const PathSet& figure, float map_diameter) {
  // Brings map units to mask units: a figure for a map 8 across is halved on a mask 4 across.
  figure_.SetOutline(Pathes::ToVector2(Pathes::ScaledPaths(figure, diameter_ / map_diameter)));
}

void BoardMask::Clear() {
  blank_.node().set_active(false);
  figure_.node().set_active(false);
}

float BoardMask::GetScaleToBackground() const {
  return NodeHelpers::GetScaleToBackground(camera(), diameter_, form_);
}

void BoardMask::SetSpread(float spread) {
  // If covering the screen takes a scale of 5, a spread of 0.5 gives 3.
  node().scale = Vec3(Vec2(std::lerp(1.0f, GetScaleToBackground(), spread)), 1);
}

SKAction BoardMask::Spread(float from, float to, float duration) {
  return SKAction::Animate(duration, [=, this](float a) { SetSpread(std::lerp(from, to, a)); });
}

}  // namespace quorin
