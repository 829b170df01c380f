/*
 * Assembles the buttons, texts, pagers and overlays that scenes are made of, and hands back
 * references so that callers can adjust them further. The larger pieces are built from the
 * smaller: a pinned button is a button plus a pin, and labels, toasts and the question overlay get
 * their texts by way of AddText. StartScene has to come first, because it puts the
 * LocaleFontChanger on the root, and AddText looks for one above the new node to choose the font.
 */
#include "interface/scene_kit.h"

#include <glm/common.hpp>

#include "drawing/shape_extension.h"
#include "engine/clickable.h"
#include "engine/engine.h"
#include "interface/locale_text.h"
#include "interface/resizers.h"
#include "outlines/primitives.h"
#include "services/shared_startups.h"

namespace quorin {
namespace {

// In sizes of a button.
constexpr float kEdgeSpace = 0.8f;
constexpr float kRowPitch = 1.2f;

constexpr float kLabelGap = 0.25f;
constexpr float kLabelHeight = 1.1f;
constexpr Vec2 kToastSize{10, 0.9f};
// Fractions of the parent: the middle of its width, and a tenth of its height above its top edge.
constexpr Vec2 kToastParkingPlace{0.5f, 1.1f};

/// The overlay lies above the texts of the screen that it covers.
constexpr int kBackdropOrder = Text::kSortingOrder + 1;
// If ordinary texts are drawn at n, the backdrop is at n + 1 and the answers and texts of the
// overlay at n + 2, so the backdrop covers the screen's texts but not its own.
constexpr int kOverlayOrder = kBackdropOrder + 1;

// The key serves twice, as the node's name and as the entry to look up. The public overloads add
// only the placement.
Text& AddLocalizedText(Node& parent, const std::string& key) {
  Text& text = AddText(parent, key);
  text.set_key(key);
  text.node().Add<TextFlipper>();
  return text;
}

Node& AddBackdrop(Node& overlay) {
  Node& square = overlay.AddChild("Backdrop");
  // The size comes first, because the outline below is made from it.
  square.set_size({1, 1});
  square.Add<BoxCollider>(Depth::kOverlay);
  ShapeExtension::AddFastPolygone(square, Pathes::ToVector2(Pathes::Rect(square.size())),
                                  AskNode::kScheme.backgroundColor, kBackdropOrder);
  return square;
}

// The button gets no tap action here; AskNode receives it through its Parts. The label's drawing
// order is left to AddAskNode, which sets it for the overlay's texts together.
ButtonShaper& AddAnswer(Node& overlay, const std::string& key, ShapeName shape, float x) {
  ButtonShaper& button = AddButton(overlay, key + "Button", shape, {}, {x, -1.3f});
  button.sortingOrder = kOverlayOrder;
  button.collider().depth = Depth::kOverlayButton;
  AddLabel(button, key, LabelSide::kBelow, 3.4f);
  return button;
}

}  // namespace

SharedStartups& StartScene(Scene& scene) {
  scene.camera().node().Add<CameraResizer>();
  // Require rather than Add, on the root, so that the search upwards in AddText can find it from
  // nodes throughout the scene.
  scene.root().Require<LocaleFontChanger>();
  return SharedStartups::AddTo(scene);
}

ButtonShaper& AddButton(Node& parent, std::string name, ShapeName shape,
                        std::function<void()> on_tap, Vec2 position) {
  Node& node = parent.AddChild(std::move(name), position);
  auto& events = node.Add<ButtonEvent>();
  // An empty std::function throws when it is called, so a button without an action gets no
  // listener. Callers can still add one to its ButtonEvent later.
  if (on_tap) events.tapAction.AddListener(std::move(on_tap));
  auto& button = node.Add<ButtonShaper>(shape);
  button.SetDiameter(kButtonDiameter);
  return button;
}

InsetPosition& Pin(Node& node, Vec2 edge, int place) {
  // The sign turns an edge into a direction into the screen, and a 0 leaves that axis alone. For
  // kTopLeft, inward is (1, -1), so place 0 gives an inset of (0.8, -0.8) and place 1 gives (2,
  // -0.8). For kLeft the y inset stays 0.
  const Vec2 inward = -glm::sign(edge);
  auto& pin = node.Add<InsetPosition>(edge, inward * (kEdgeSpace + Vec2(place * kRowPitch, 0)));
  pin.Layout();
  return pin;
}

ButtonShaper& AddPinnedButton(Node& parent, std::string name, ShapeName shape, Vec2 edge,
                              std::function<void()> on_tap, int place) {
  ButtonShaper& button = AddButton(parent, std::move(name), shape, std::move(on_tap));
  Pin(button.node(), edge, place);
  return button;
}

void SetButtonsScheme(const Node& node, const ColorScheme& scheme) {
  for (ButtonShaper* const button : node.FindAll<ButtonShaper>(Among::kAll)) {
    button->setScheme(scheme);
  }
}

Text& AddText(Node& parent, std::string name) {
  auto& text = parent.AddChild(std::move(name)).Add<Text>();
  // Without a LocaleFontChanger above the parent, the text keeps its default font.
  if (const auto* const fonts = parent.FindAbove<LocaleFontChanger>()) text.font = fonts->current();
  return text;
}

Text& AddLocalizedText(Node& parent, const std::string& key, Vec2 position, Vec2 size) {
  Text& text = AddLocalizedText(parent, key);
  text.node().position = Vec3(position, 0);
  text.node().set_size(size);
  return text;
}

Text& AddLocalizedText(Node& parent, const std::string& key, Anchors anchors) {
  Text& text = AddLocalizedText(parent, key);
  text.node().anchors = anchors;
  return text;
}

Text& AddLabel(ButtonShaper& button, const std::string& key, LabelSide side, float width) {
  const Vec2 size(width, kLabelHeight);
  const auto add = [&](Vec2 position, TextAlign align) -> Text& {
    Text& label = AddLocalizedText(button.node(), key, position, size);
    label.align = align;
    return label;
  };
  // From the button's centre to the label's. With a radius of 0.5 and a width of 4, away is (2.75,
  // 1.3), which leaves 0.25 between the rim and the box. Side labels are aligned towards the
  // button, so a short text keeps that gap too.
  const Vec2 away = button.r() + kLabelGap + size / 2.0f;
  if (side == LabelSide::kRight) return add({away.x, 0}, TextAlign::kLeft);
  if (side == LabelSide::kLeft) return add({-away.x, 0}, TextAlign::kRight);
  Text& caption = add({0, -away.y}, TextAlign::kCenter);
  caption.from_top = true;
  return caption;
}

Node& AddBackground(Scene& scene, std::function<void()> on_tap) {
  Node& background = scene.AddCanvas("Background");
  background.Add<Clickable>(std::move(on_tap), Depth::kBackground);
  return background;
}

EndlessScrollNode& AddPager(Node& parent, std::string name) {
  auto& pager = parent.AddChild(std::move(name)).Add<EndlessScrollNode>();
  pager.dispatcher = &Engine::Current().input();
  pager.pixelDragThresholdDown = pager.pixelDragThresholdUp = Input::kDefaultDragThreshold;
  return pager;
}

EndlessScrollNode& AddScreenPager(Node& parent, std::string name) {
  EndlessScrollNode& pager = AddPager(parent, std::move(name));
  pager.node().Add<ScreenResizer>();
  return pager;
}

TextNotificationNode& AddToast(Node& canvas, const std::string& key) {
  // Anchored to a point, so that it keeps its size whatever the shape of the window.
  Node& toast = AddLocalizedText(canvas, key, {kToastParkingPlace, kToastParkingPlace}).node();
  toast.set_size(kToastSize);
  return toast.Add<TextNotificationNode>();
}

AskNode& AddAskNode(Scene& scene, const std::string& title_key, const std::string& message_key) {
  Node& overlay = scene.AddCanvas("AskNode");
  overlay.set_active(false);
  // The order matters twice: it decides which part is which, and braces evaluate from left to
  // right, so the backdrop's node is made before those of the answers.
  const AskNode::Parts parts{AddBackdrop(overlay),
                             AddAnswer(overlay, "Cancel", ShapeName::close, -1.8f),
                             AddAnswer(overlay, "Ok", ShapeName::checkmark, 1.8f)};
  AddLocalizedText(overlay, title_key, {0, 2.1f}, {14, 1.3f}).font_size = 0.7f;
  AddLocalizedText(overlay, message_key, {0, 0.7f}, {13, 1.4f});
  // This and the tint come after the title, the message and the answers' labels, because they can
  // reach only texts that exist by now. A text added later would keep its own order and colour.
  for (Text* const text : overlay.FindAll<Text>()) text->sorting_order = kOverlayOrder;
  NodeHelpers::tintChildrenText(overlay, AskNode::kScheme.outlineColor);
  return overlay.Add<AskNode>(parts);
}

}  // namespace quorin
