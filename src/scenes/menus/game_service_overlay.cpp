/*
 * Puts up one game service screen at a time. The constructor subscribes to `screen_requested`, so
 * a request leads to `Show`, which builds a fresh subtree, has the page's `fill` add the content,
 * and starts the entrance. `Close` destroys that subtree, whether the close button, the back key
 * or a new request calls for it. The shared back key handler is off while a screen is up, so both
 * methods must switch it in step with the subtree.
 */
#include "scenes/menus/game_service_overlay.h"

#include "drawing/shape_extension.h"
#include "engine/engine.h"
#include "engine/veil.h"
#include "interface/animations.h"
#include "interface/node_helpers.h"
#include "interface/scene_kit.h"
#include "outlines/primitives.h"
#include "scenes/common/menu_scheme.h"
#include "scenes/menus/game_service_pages.h"
#include "services/sfx.h"
#include "services/shared_startups.h"

namespace quorin {
namespace {

constexpr int kBackdropOrder = kServicePageOrder - 3;
constexpr int kPanelOrder = kServicePageOrder - 2;
constexpr int kFrameOrder = kServicePageOrder - 1;
constexpr float kBackdropAlpha = 0.9f;

/// How deep the panel's corners are cut, and how far its inner line lies from the outer.
constexpr float kCorner = 0.5f;
constexpr float kRimGap = 0.13f;
constexpr float kOuterThickness = 0.025f;
constexpr float kInnerThickness = 0.05f;

constexpr float kTitleBelowTop = 0.95f;
constexpr float kTitleFontSize = 0.6f;
/// The panel comes up from this far below its place.
constexpr float kRise = 0.5f;

// The cut is passed as a share of the shorter side. On a 15 by 9 panel with an inset of 0.13 it is
// (0.5 - 0.076) / 8.74, about 0.049.
PathSet PanelOutline(Vec2 size, float inset) {
  // Moving all eight sides in by the same distance shortens the cut by this much of it.
  constexpr float kCutShrink = 0.586f;
  const Vec2 inner = size - 2 * inset;
  return Pathes::FacetRect(inner, (kCorner - kCutShrink * inset) / std::min(inner.x, inner.y));
}

void DrawPanel(Node& panel, const ColorScheme& scheme) {
  using namespace ShapeExtension;
  const PathSet outer = PanelOutline(panel.size(), 0);
  AddPolygones(panel, outer, scheme.backgroundColor, kPanelOrder);
  AddPolylines(panel, outer, scheme.outlineColor, kOuterThickness, kFrameOrder);
  AddPolylines(panel, PanelOutline(panel.size(), kRimGap), scheme.outlineColor, kInnerThickness,
               kFrameOrder);
}

void AddTitleBar(Node& panel, const std::string& title_key, const ColorScheme& scheme,
                 std::function<void()> on_close) {
  // On a 15 by 9 panel this is {6.55, 3.55}, the centre of the close button. The title is centred
  // at the same height and ends one button diameter short of that point.
  const Vec2 corner = panel.size() / 2.0f - kTitleBelowTop;
  Text& title = AddLocalizedText(panel, title_key, {0, corner.y},
                                 {2 * (corner.x - kButtonDiameter), kButtonDiameter});
  title.font_size = kTitleFontSize;
  title.color = scheme.outlineColor;

  ButtonShaper& close =
      AddButton(panel, "CloseButton", ShapeName::close, std::move(on_close), corner);
  close.sortingOrder = kServicePageOrder;
  close.collider().depth = Depth::kOverlayButton;
  close.setScheme(scheme);
}

}  // namespace

GameServiceOverlay::GameServiceOverlay(Node& canvas, SharedStartups& back_key)
    : Component(canvas), back_key_(back_key) {
  Keep(GameService::Instance()->screen_requested.Connect(
      [this](GameCenterUI screen) { Show(screen); }));
}

void GameServiceOverlay::Show(GameCenterUI screen) {
  // A new request replaces the screen that is up. This must come before the back key is disabled,
  // because `Close` enables it again.
  Close();
  Sfx::ButtonTap();
  back_key_.set_enabled(false);
  const ColorScheme scheme = MenuScheme();
  const ServicePage& page =
      screen == GameCenterUI::achievements ? kAchievementsPage : kLeaderboardPage;

  Node& overlay = node().AddChild("GameServiceScreen");
  shown_ = &overlay;
  overlay.anchors = Anchors{};
  overlay.Add<BoxCollider>(Depth::kOverlay);
  Veil& backdrop = overlay.Add<Veil>();
  backdrop.color = scheme.backgroundColor;
  backdrop.sorting_order = kBackdropOrder;

  Node& panel = overlay.AddChild("Panel");
  // The size has to be set first: the outline and the title bar are both measured from it.
  panel.set_size(page.size);
  DrawPanel(panel, scheme);
  AddTitleBar(panel, page.title_key, scheme, [this] {
    Sfx::ButtonTap();
    Close();
  });
  page.fill(panel, *GameService::Instance(), scheme);

  // `to_go` falls from 1 to 0, and its cube makes the movement slow down towards the end. Halfway,
  // at 0.5, `eased` is 0.125: the backdrop's alpha is already 0.7875 and the panel is only 0.0625
  // below its place.
  backdrop.StartRoutine(Slide(1, 0, [&backdrop, &panel](float to_go) {
    const float eased = to_go * to_go * to_go;
    backdrop.color.a = kBackdropAlpha * (1 - eased);
    panel.position.y = -kRise * eased;
  }));
}

void GameServiceOverlay::Close() {
  if (shown_) shown_->Destroy();
  back_key_.set_enabled(true);
}

void GameServiceOverlay::OnLateFrame() {
  if (engine().input().WentDown(Key::kBack)) Close();
}

}  // namespace quorin
