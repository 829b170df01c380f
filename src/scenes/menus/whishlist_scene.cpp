/*
 * Builds a page with a message and a row of three labelled links, the middle one larger and
 * ringed, and a back button to the tree. The links are gathered first and handed to the component,
 * whose taps open them. The component also colours the screen and gives the rings their path,
 * finding their button by the name "WB".
 */
#include "scenes/menus/whishlist_scene.h"

#include "engine/engine.h"
#include "interface/node_helpers.h"
#include "interface/ringing_shape.h"
#include "interface/scene_kit.h"
#include "scenes/common/menu_scheme.h"
#include "scenes/menus/medal.h"
#include "services/scenes.h"
#include "services/sfx.h"
#include "services/shared_startups.h"

namespace quorin {
namespace {

constexpr float kRingDiameter = 1.28f;
constexpr Vec2 kMessagePlace{0, 2.3f};
constexpr Vec2 kMessageSize{13, 2};
constexpr float kMessageFontSize = 0.62f;

constexpr float kRowY = -0.7f;
constexpr float kLinkSpacing = 4.4f;
/// The wishlist's button, rings and all, is this much larger than the two beside it.
constexpr float kHeartScale = 1.6f;
// A share of the ring's diameter: 0.85 * 1.28 = 1.088 before the node is scaled.
constexpr float kHeartOfRing = 0.85f;
constexpr float kLabelY = -2.7f;
constexpr Vec2 kLabelSize{4, 1};

}  // namespace

void WhishlistScene::TreeScene() {
  Sfx::ButtonTap();
  Scenes::LoadTree();
}

void WhishlistScene::AddW() {
  const ColorScheme scheme = MenuScheme();
  const Node& root = engine().scene().root();
  camera().background = scheme.backgroundColor;
  SetButtonsScheme(root, scheme);
  // Tints from the root, so the message and the labels take the outline's colour along with the
  // buttons.
  NodeHelpers::tintChildrenText(root, scheme.outlineColor);

  const Node* const heart = root.Find("WB");
  // Without the node or its rings this step is skipped, so renaming "WB" in the builder alone
  // would leave the rings without scheme and path.
  if (RingingShape* rings = heart ? heart->Get<RingingShape>() : nullptr) {
    rings->scheme = scheme;
    rings->SetPath(Medal::Circle(kRingDiameter));
  }
}

void BuildWishlistScene(Scene& scene) {
  const LinkEvents links = LinkEvents::ListenOn(StartScene(scene).node());
  auto& logic = scene.Add("SceneLogic").Add<WhishlistScene>(links);
  Node& page = scene.Add("Page");
  AddPinnedButton(page, "BackButton", ShapeName::back, Edge::kTopLeft, WhishlistScene::TreeScene);
  AddLocalizedText(page, "WishlistMessage", kMessagePlace, kMessageSize).font_size =
      kMessageFontSize;

  // Puts a label and a button at the same x, the label 2 units lower. The tap is bound to the
  // address of `logic`, which must therefore outlive the button.
  const auto add_link = [&](const char* name, ShapeName shape, const char* key, float x,
                            void (WhishlistScene::*tap)()) -> ButtonShaper& {
    AddLocalizedText(page, key, {x, kLabelY}, kLabelSize);
    return AddButton(page, name, shape, std::bind_front(tap, &logic), {x, kRowY});
  };
  add_link("DiscordButton", ShapeName::discord, "Community", -kLinkSpacing,
           &WhishlistScene::Discord);
  add_link("SiteButton", ShapeName::globe, "Website", kLinkSpacing, &WhishlistScene::SiteTap);
  ButtonShaper& heart =
      add_link("WB", ShapeName::heartSteam, "Wishlist", 0, &WhishlistScene::WishlistIt);
  heart.SetDiameter(kHeartOfRing * kRingDiameter);
  // Enlarges the button and its rings together: the ring path of 1.28 becomes 2.048 across.
  heart.node().scale = Vec3(kHeartScale);
  // Divided by the scale that the node has just been given, so the lines end up as thick as
  // without it.
  heart.node().Add<RingingShape>().thickness /= kHeartScale;
}

}  // namespace quorin
