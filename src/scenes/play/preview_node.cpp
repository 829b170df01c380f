/*
 * Shows a level as one of three faces: its map, its number or a tick. Each face is drawn from
 * nothing as children of the border's node, so it replaces the one before. `SetMap` supplies the
 * form, number and colours they use and so has to come first. A press shows the number and a
 * release the map again.
 */
#include "scenes/play/preview_node.h"

#include <utility>

#include "drawing/shape_extension.h"
#include "geometry/clipping.h"
#include "interface/animations.h"
#include "interface/sk_action.h"
#include "outlines/number_plate.h"
#include "outlines/signs.h"
#include "scenes/play/frame.h"
#include "services/sfx.h"

namespace quorin {

using ShapeExtension::AddPolygones;

PreviewNode::PreviewNode(Node& node)
    : Component(node),
      skaction(node.Add<SKActionBehaviour>()),
      collider_(node.Add<CircleCollider>(diameter / 2, Depth::kSurface)),
      border_polyline_(node.AddChild("Border").Add<Polyline>()) {
  node.set_size(Vec2(diameter));
  border_polyline_.set_thickness(0.035f);
}

void PreviewNode::SetMap(Map map, LevelIdentifier levelId, const ColorScheme& scheme) {
  map_ = std::move(map);
  level_id_ = std::move(levelId);
  this->scheme = scheme;
  UpdateColors();
}

// The form is filled at -1, beneath the map's shapes at 0. The regular preview is the fallback for
// a level without a map name or without centroid cells.
void PreviewNode::UpdateFront() {
  Node& face = BlankFace();
  AddPolygones(face, CardFormExtension::Path(map_.form(), OuterDiameter()), scheme.backgroundColor,
               -1);
  if (!AddCentroidPreview(face)) AddRegularPreview(face);
}

bool PreviewNode::AddCentroidPreview(Node& face) const {
  const std::optional<MapName> address = level_id_.GetMapName();
  const std::optional<PathSet> cells = address ? address->CentroidXor() : std::nullopt;
  if (!cells) return false;
  // Scales from the map's size to the preview's: a map twice as wide as the preview is drawn at
  // 0.5.
  ShapeExtension::AddPolygonTriangles(face, *cells, scheme.outlineColor, 0,
                                      diameter / map_.diameter);
  return true;
}

void PreviewNode::AddRegularPreview(Node& face) const {
  AddPolygones(face, map_.XORPath(), scheme.outlineColor, 0, diameter / map_.diameter);
}

void PreviewNode::UpdateBack() {
  const auto [outline, digits] =
      CardFormExtension::NumberPath(map_.form(), level_id_.n, OuterDiameter());
  Node& face = BlankFace();
  AddPolygones(face, outline, scheme.outlineColor, 0);
  // The digits lie one step above the filled outline and have the background colour, so they look
  // cut out of it.
  AddPolygones(face, digits, scheme.backgroundColor, 1);
}

void PreviewNode::UpdateDone() {
  const PathSet ticked = TickedForm(map_.form(), OuterDiameter(), diameter);
  Node& face = BlankFace();
  ShapeExtension::AddPolylines(face, ticked, scheme.outlineColor, 0.009f, 0);
  AddPolygones(face, ticked, scheme.outlineColor, 0);
}

// Sets the frame anew each time, as `SetMap` may have brought another form. Only the children are
// destroyed; the border line stays, and its node is returned to take the new shapes.
Node& PreviewNode::BlankFace() {
  border_polyline_.set_points(FrameOf(map_.form(), OuterDiameter()));
  border_polyline_.node().DestroyChildren();
  return border_polyline_.node();
}

void PreviewNode::StartIdle() { StartBobbing(skaction, "idle"); }

void PreviewNode::OnPointerDown(const PointerEvent&) {
  if (!isUserInteractionEnabled) return;
  // Drawn before the signal, so that listeners find the number already showing.
  UpdateBack();
  downAction.Invoke();
  Sfx::ButtonTap();
}

void PreviewNode::OnPointerUp(const PointerEvent&) {
  if (!isUserInteractionEnabled) return;
  UpdateFront();
  upAction.Invoke();
}

PathSet TickedForm(Card::Form form, float outer_diameter, float d) {
  // Where the mark lies on the form, the two cancel out and leave a hole in the shape of the tick.
  // The mark is sized by `d`, not by the outer diameter: for `d` = 2 it gets 0.66 and 0.33.
  return Clipping::Xor(CardFormExtension::Path(form, outer_diameter),
                       {Pathes::Checkmark(0.33f * d, 0.165f * d)}, Clipping::kFine);
}

}  // namespace quorin
