/*
 * Sets up the main menu: stars, the tree, the buttons in the corners and an overlay for the game
 * services. One event, "onChapterChanged", joins the tree to the stars: a tap on a chapter raises
 * it, and the stars recolour. `TreeScene` colours the screen and centres the tree, and its taps
 * open other scenes, links or the game services' own screens.
 */
#include "scenes/menus/tree_scene.h"

#include "drawing/shape_colorizer.h"
#include "drawing/shape_extension.h"
#include "engine/engine.h"
#include "interface/scene_kit.h"
#include "scenes/common/menu_scheme.h"
#include "scenes/common/stars_blink.h"
#include "scenes/menus/game_service_overlay.h"
#include "scenes/menus/medal.h"
#include "scenes/menus/tree_node.h"
#include "services/g_event.h"
#include "services/scenes.h"
#include "services/sfx.h"
#include "services/shared_startups.h"

namespace quorin {
namespace {

/// The stars take on the colour of the sky that comes next. A sight with colours of its own never
/// shows a chapter's.
void TintStarsOn(GEvent& chapter_changed, Node& stars) {
  if (MySettings::sight().scheme) return;
  // The colorizer sits on the stars' node, and `DataEvent` passes it what the event carries.
  stars.Add<GEventListener>(
      chapter_changed,
      DataEvent(std::bind_front(&ShapeColorizer::Colorize, &stars.Add<ShapeColorizer>())));
}

// Most taps are static and are bound directly. The Discord and store buttons go through `logic`,
// because it holds the links they open.
void AddButtons(Node& parent, TreeScene& logic) {
  using enum ShapeName;
  AddPinnedButton(parent, "SettingsButton", settings, Edge::kTopRight, TreeScene::SettingsTap);
  AddPinnedButton(parent, "LeaderboardButton", leaderboardCup, Edge::kTopLeft,
                  TreeScene::leaderboardsTap);
  AddPinnedButton(parent, "AchievementsButton", achievements, Edge::kTopLeft,
                  TreeScene::achievementsTap, 1);
  AddPinnedButton(parent, "DiscordButton", discord, Edge::kBottomLeft, [&] { logic.Discord(); });
  AddPinnedButton(parent, "WishlistButton", heartSteam, Edge::kBottomRight, TreeScene::DemoTap, 1);
  AddPinnedButton(parent, "StoreButton", steam, Edge::kBottomRight, [&] { logic.WishlistIt(); });
}

}  // namespace

void TreeScene::OnCreate() {
  const ColorScheme scheme = MenuScheme();
  camera().background = scheme.backgroundColor;
  // Starts at the scene's root, since the buttons hang from a node of their own and not from this
  // one.
  SetButtonsScheme(engine().scene().root(), scheme);
  // The tree hangs down from its node, so raising it by half its height centres it: a height of 8
  // puts the node at 4 and the lowest button at -4.
  Layout();
}

// The camera keeps the origin at the centre, so this holds for every window.
void TreeScene::Layout() { tree_.node().position.y = tree_.GetHeight() / 2; }

void TreeScene::SettingsTap() {
  Sfx::ButtonTap();
  Scenes::LoadSettings();
}

void TreeScene::DemoTap() {
  Sfx::ButtonTap();
  Scenes::LoadWhishlist();
}

// This tap and the next play no sound here, unlike the ones above.
void TreeScene::leaderboardsTap() { SharedStartups::TryShowGameUI(GameCenterUI::leaderboards); }

void TreeScene::achievementsTap() { SharedStartups::TryShowGameUI(GameCenterUI::achievements); }

void TreeScene::AddArrow() {
  const float reach = tree_.GetHeight() / 2;
  // With a height of 8 the line lies at -4 - 1.33 = -5.33. The lowest button has a radius of 1,
  // which leaves a gap of 0.33 below its edge.
  Node& arrow = node().AddChild("Arrow", {0, -reach - TreeNode::cardDiameter * 2 / 3});
  // As wide as the tree is high: `reach` to either side.
  ShapeExtension::AddPolyline(arrow, {{-reach, 0}, {reach, 0}}, MenuScheme().outlineColor,
                              Medal::kRimThickness, 0, 1, false);
}

void BuildTreeScene(Scene& scene) {
  SharedStartups& services = StartScene(scene);
  GEvent& chapter_changed = GEvent::Named("onChapterChanged");
  TintStarsOn(chapter_changed, AddStarField(scene).node());

  auto& tree = scene.Add("Tree").Add<TreeNode>(MenuScheme(), chapter_changed);
  // Comes after the tree, which it keeps by reference, and before the buttons, whose taps refer to
  // it.
  auto& logic = scene.Add("SceneLogic").Add<TreeScene>(tree, LinkEvents::ListenOn(services.node()));
  AddButtons(scene.Add("Buttons"), logic);
  scene.AddCanvas().Add<GameServiceOverlay>(services);
}

}  // namespace quorin
