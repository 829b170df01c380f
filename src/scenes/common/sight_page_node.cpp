/*
 * Lays out one page of the chooser as a wide button near the bottom of the screen with the mode's
 * name on it. The pager sets the presentation, from which `Layout` derives the page's place, and a
 * tap is handed up to the chooser found above this node.
 */
#include "scenes/common/sight_page_node.h"

#include "base/identifier.h"
#include "interface/scene_kit.h"
#include "scenes/common/sight_node.h"

namespace quorin {
namespace {

// Fractions of the visible size.
constexpr Vec2 sizeRatio{0.5f, 1};
constexpr float kButtonOfWidth = 0.4f;
constexpr float kButtonOfHeight = 0.6f;

constexpr float kBelowButton = 0.6f;
constexpr float kFontOfButtonHeight = 0.467f;
constexpr Anchors kTitleBox{{0.06f, 0}, {0.94f, 1}};

}  // namespace

SightPageNode::SightPageNode(Node& node, const Sight& sight, int sorting_order)
    : PresentationNodeBase(node),
      sight_(sight),
      button_(NewButton(sorting_order)),
      title_(AddLocalizedText(button_.node(), std::string(sight.name), kTitleBox)) {
  button_.events().tapAction.AddListener([this] { Tap(); });
}

void SightPageNode::Layout() {
  node().position = {-camera().VisibleSize().x * sizeRatio.x * presentation(), 0, 0};
  // The width goes first, since the offset and the font size are both taken from the resulting
  // button size.
  button_.SetButtonWidth(ButtonWidth());
  button_.node().position = ButtonOffset();
  title_.font_size = kFontOfButtonHeight * button_.ButtonSize().y;
}

void SightPageNode::Tap() {
  if (SightNode* chooser = node().FindAbove<SightNode>()) chooser->ScrollTo(sight_, true);
}

Vec3 SightPageNode::ButtonOffset() const {
  // Keeps the lower edge 0.6 above the bottom of the screen: at height 10 a button 2 high is
  // centred at -3.4 and ends at -4.4.
  return {0, kBelowButton + (button_.ButtonSize().y - camera().VisibleSize().y) / 2, 0};
}

float SightPageNode::ButtonWidth() {
  const Vec2 visible = camera().VisibleSize();
  return std::min(kButtonOfHeight * visible.y, kButtonOfWidth * visible.x);
}

HexRectButton& SightPageNode::NewButton(int sorting_order) {
  return node()
      .AddChild("Button_" + Identifier::New().ToString())
      .Add<HexRectButton>(sorting_order);
}

}  // namespace quorin
