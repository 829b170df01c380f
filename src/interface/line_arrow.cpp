/*
 * Frames a text with lines and an arrow. While `follow` is set, every late frame moves the text's
 * anchors to the new tip, and the frame comes along as a child. The lines themselves are rebuilt
 * only by a redraw, which a dirty flag or a change of the visible size brings about.
 */
#include "interface/line_arrow.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <utility>

#include "drawing/shape_extension.h"
#include "outlines/hint_frames.h"

namespace quorin {
namespace {

constexpr float kFrameThickness = 0.025f;
constexpr int kFrameOrder = 100;
/// Fifteen pixels on a screen of 1080 lines.
constexpr float kMargin = 15 / 108.0f;

PathSet Frame(LineArrow::ArrowDirection direction, Vec2 size, Vec2 arrow, float alpha) {
  using enum LineArrow::ArrowDirection;
  switch (direction) {
    case Bottom: return Pathes::ArrowedBox(size, arrow, alpha);
    case TopLeft: return Pathes::ArrowedCornerBox(size, arrow, alpha);
    case Title: return Pathes::TitleBox(size, arrow, alpha);
  }
  return {};
}

}  // namespace

LineArrow::LineArrow(Node& node)
    : Component(node), text_(node.Require<Text>()), shape_(node.AddChild("LineArrowShape")) {
  text_.margins = {kMargin, kMargin, kMargin, kMargin};
}

void LineArrow::Redraw() {
  // Set before the shape is built, since the frame takes its colour from the text.
  text_.color = Lerp(scheme.backgroundColor, scheme.outlineColor, 0.5f);
  Layout();
  UpdateBgShape();
}

void LineArrow::OnLateFrame() {
  if (follow) {
    arrowPosition = follow();
    Layout();
  }
  // Asked every frame and outside the condition below, because the call also records the size that
  // the next one compares with.
  const bool resized = screen_.Changed();
  // A hint without lines has not been drawn yet, and a resize alone must not make it appear.
  const bool is_drawn = !shape_.children().empty();
  if (std::exchange(isDirty, false) || (resized && is_drawn)) Redraw();
}

void LineArrow::Layout() {
  const auto place = [&](Vec2 from_tip) {
    node().anchors = Anchors{arrowPosition + from_tip, arrowPosition + from_tip + boxSize};
  };
  switch (direction) {
    case ArrowDirection::Bottom: {
      // With the default arrow, 0.35 + 0.3 * tan 25° puts the box about 0.49 world units above the
      // tip; the division makes that a fraction of the canvas.
      const float lift = arrowSize.y + arrowSize.x * std::tan(glm::radians(arrowAlpha));
      return place({-boxSize.x / 2, lift / camera().VisibleSize().y});
    }
    case ArrowDirection::TopLeft:
      text_.align = TextAlign::kLeft;
      text_.margins.left = 2 * kMargin;
      return place({0, -boxSize.y});
    case ArrowDirection::Title: return place(-boxSize / 2.0f);
  }
}

void LineArrow::UpdateBgShape() {
  shape_.DestroyChildren();
  // The outline is in world units: half of a view 10 wide becomes 5.
  const Vec2 size = boxSize * camera().VisibleSize();
  for (const Path2D& line : Frame(direction, size, arrowSize, arrowAlpha)) {
    ShapeExtension::AddPolyline(shape_, Pathes::ToVector2(line), text_.color, kFrameThickness,
                                kFrameOrder, 1, /*closed=*/false);
  }
}

}  // namespace quorin
