#include "editor/card_select_node.h"

#include "drawing/shape_extension.h"
#include "interface/node_helpers.h"
#include "outlines/primitives.h"

namespace quorin {
namespace {

constexpr float kEdgeThickness = 0.025f;

// The cells lie at order 0.
constexpr int kBackdropOrder = -1;
constexpr int kBandOrder = 10;
constexpr int kEdgeOrder = 11;

}  // namespace

CardSelectNode::CardSelectNode(Node& node)
    : ScrollingPage(node), list_node_(content().Add<PathListNode>()) {}

void CardSelectNode::LoadLevels(std::vector<Card> levels, PathListNode::Action action) {
  Layout();
  list_node_.SetLevels(std::move(levels), std::move(action));
}

void CardSelectNode::Filter(std::optional<Card::Form> form) {
  if (form == list_node_.formFilter()) return;
  StopDeceleration();
  list_node_.set_formFilter(form);
  RubberBandedScrollPosition(0);
}

void CardSelectNode::Redraw(const ColorScheme& scheme) {
  list_node_.scheme = scheme;
  list_node_.ReloadData();
  AddShape();
}

void CardSelectNode::Layout() {
  const Vec2 size = NodeHelpers::myOrthographicSize() * sizeRatio;
  if (!SetWindow(size, size.y / 2)) return;
  list_node_.table.set_size(size);
  AddShape();
}

void CardSelectNode::AddShape() {
  using namespace ShapeExtension;
  const ColorScheme& scheme = list_node_.scheme;
  const Vec2 half = viewPortSize() / 2.0f;
  Node& frame = drawContainer();

  frame.DestroyChildren();
  AddPolygones(frame, PathSet{Pathes::Rect(viewPortSize())}, scheme.backgroundColor,
               kBackdropOrder);
  for (const float side : {1.0f, -1.0f}) {
    const float edge = side * half.y;
    const float screen_edge = side * NodeHelpers::myOrthographicSize().y / 2;
    // Hides the cells that are partly scrolled out.
    AddFastPolygone(
        frame, {{-half.x, edge}, {half.x, edge}, {half.x, screen_edge}, {-half.x, screen_edge}},
        scheme.backgroundColor, kBandOrder);
    AddPolyline(frame, {{-half.x, edge}, {half.x, edge}}, scheme.outlineColor, kEdgeThickness,
                kEdgeOrder, 1, /*closed=*/false);
  }
}

}  // namespace quorin
