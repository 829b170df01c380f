/*
 * Shows a text in a box that slides in, waits and slides out. `ShowOnce` parks the node's anchors
 * at the start, draws the box and hands the whole course to the action runner as one sequence. The
 * late frame redraws the box when the scheme differs from the one last drawn.
 */
#include "interface/text_notification_node.h"

#include "drawing/shape_extension.h"
#include "outlines/primitives.h"

namespace quorin {
namespace {

constexpr float kDelay = 0.2f;
constexpr float kSlideTime = 0.4f;
constexpr float kStayTime = 2;

constexpr Vec2 kBoxScale{1, 1.05f};
constexpr float kFacet = 0.1f;
constexpr float kRimThickness = 0.16f;
// Just under its text, as it comes down over boards and cards.
constexpr int kBoxOrder = Text::kSortingOrder - 1;
constexpr Text::Margins kMargins{0.3f, 0.08f, 0.3f, 0.08f};

}  // namespace

TextNotificationNode::TextNotificationNode(Node& node)
    : Component(node),
      text_(node.Require<Text>()),
      runner_(node.Require<SKActionBehaviour>()),
      shape_(node.AddChild("TextNotificationNodeShape")) {
  text_.margins = kMargins;
}

void TextNotificationNode::ShowOnce(float up, float down) {
  const Anchors box = node().anchors.value_or(Anchors{});
  // Only the height of the present anchors counts, so a call in mid-slide works too. With y from
  // 0.4 to 0.6, `up` 1.2 and `down` 0.8, the box is parked at 1.1 to 1.3 and travels by -0.4 to
  // 0.7 to 0.9.
  const float half = (box.max.y - box.min.y) / 2;
  const Anchors parked{{box.min.x, up - half}, {box.max.x, up + half}};
  const Vec2 travel(0, down - up);

  node().anchors = parked;
  DrawBox();
  // A sequence left running would win over the new one, as the earlier action writes last. This
  // drops other actions on the runner as well.
  runner_.RemoveAllActions();
  runner_.Run(SKAction::Sequence({
      SKAction::Wait(kDelay),
      SKAction::Anchor(parked.min + travel, parked.max + travel, kSlideTime),
      SKAction::Wait(kStayTime),
      SKAction::Anchor(parked.min, parked.max, kSlideTime),
  }));
}

void TextNotificationNode::OnLateFrame() {
  // Before the first `ShowOnce` there is no drawn scheme, so a change of scheme draws nothing.
  if (drawn_scheme_ && scheme != drawn_scheme_) DrawBox();
}

void TextNotificationNode::DrawBox() {
  drawn_scheme_ = scheme;
  text_.color = scheme.backgroundColor;
  const PathSet box = Pathes::FacetRect(node().size() * kBoxScale, kFacet);
  // Without this, each redraw would pile new shapes on the old ones.
  shape_.DestroyChildren();
  // The rim sets the box off from shapes of its own colour.
  ShapeExtension::AddPolylines(shape_, box, scheme.backgroundColor, kRimThickness, kBoxOrder);
  ShapeExtension::AddPolygones(shape_, box, scheme.outlineColor, kBoxOrder);
}

}  // namespace quorin
