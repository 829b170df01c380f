#include "scenes/play/preview_node.h"

#include "drawing/shape_extension.h"
#include "geometry/clipping.h"
#include "interface/animations.h"
#include "interface/sk_action.h"
#include "outlines/number_plate.h"
#include "outlines/primitives.h"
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

void PreviewNode::SetMap(const Model& model) {
  const Map& target = model.level().map;
  form_ = target.form();
  figure_ = Pathes::ScaledPaths(model.GetPreviewPath(), diameter / target.diameter);
  number_ = model.levelId().n;
  scheme_ = model.scheme;
  border_polyline_.color = scheme_.outlineColor;
}

void PreviewNode::UpdateFront() {
  Node& face = BlankFace();
  AddPolygones(face, CardFormExtension::Path(form_, OuterDiameter()), scheme_.backgroundColor, -1);
  AddPolygones(face, figure_, scheme_.outlineColor, 0);
}

void PreviewNode::UpdateBack() {
  const auto [outline, digits] = CardFormExtension::NumberPath(form_, number_, OuterDiameter());
  Node& face = BlankFace();
  AddPolygones(face, outline, scheme_.outlineColor, 0);
  AddPolygones(face, digits, scheme_.backgroundColor, 1);
}

void PreviewNode::UpdateDone() {
  const PathSet ticked = TickedForm(form_, OuterDiameter(), diameter);
  Node& face = BlankFace();
  ShapeExtension::AddPolylines(face, ticked, scheme_.outlineColor, 0.009f, 0);
  AddPolygones(face, ticked, scheme_.outlineColor, 0);
}

Node& PreviewNode::BlankFace() {
  border_polyline_.set_points(FrameOf(form_, OuterDiameter()));
  border_polyline_.node().DestroyChildren();
  return border_polyline_.node();
}

void PreviewNode::StartIdle() { StartBobbing(skaction, "idle"); }

void PreviewNode::OnPointerDown(const PointerEvent&) {
  if (!isUserInteractionEnabled) return;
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
  return Clipping::Xor(CardFormExtension::Path(form, outer_diameter),
                       {Pathes::Checkmark(0.33f * d, 0.165f * d)}, Clipping::kFine);
}

}  // namespace quorin
