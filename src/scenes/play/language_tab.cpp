/*
 * Builds the language grid and a close button on a node the size of the view, and moves node and
 * camera aside together. Layout runs each frame to follow the window; destruction brings the
 * camera back.
 */
#include "scenes/play/language_tab.h"

#include <utility>

#include "interface/button_shaper.h"
#include "interface/node_helpers.h"
#include "interface/scene_kit.h"
#include "scenes/common/language_panel.h"

namespace quorin {

LanguageTab::LanguageTab(Node& node, std::function<void()> on_close) : Component(node) {
  constexpr ColorScheme kScheme = ColorScheme::blackOnWhite;
  Layout();
  AddLanguageGrid(node);
  AddPinnedButton(node, "CloseButton", ShapeName::close, Edge::kTopLeft, std::move(on_close))
      .setScheme(kScheme);
  NodeHelpers::tintChildrenText(node, kScheme.outlineColor);
}

void LanguageTab::Layout() {
  const Vec2 visible = camera().VisibleSize();
  node().set_size(visible);
  // In a view 10 wide both move to x = 10, so the tab spans 5 to 15.
  node().position.x = camera().node().position.x = visible.x;
}

void LanguageTab::OnDestroy() { camera().node().position.x = 0; }

}  // namespace quorin
