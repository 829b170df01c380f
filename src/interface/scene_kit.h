#pragma once

#include <functional>
#include <string>

#include "engine/scene.h"
#include "engine/text.h"
#include "interface/ask_node.h"
#include "interface/button_shaper.h"
#include "interface/endless_scroll_node.h"
#include "interface/inset_position.h"
#include "interface/text_notification_node.h"

// The pieces from which scenes are put together.

namespace quorin {

class SharedStartups;

/// The first call of every scene: fits the camera, starts the services, and has all texts follow
/// the language with their fonts.
SharedStartups& StartScene(Scene& scene);

// Buttons.

/// A round button of the usual size, on a new child of `parent`. Its sound is up to `on_tap`.
ButtonShaper& AddButton(Node& parent, std::string name, ShapeName shape,
                        std::function<void()> on_tap = {}, Vec2 position = {0, 0});

/// Places on the rim of the visible area.
namespace Edge {
inline constexpr Vec2 kTopLeft{-0.5f, 0.5f};
inline constexpr Vec2 kTopRight{0.5f, 0.5f};
inline constexpr Vec2 kLeft{-0.5f, 0};
inline constexpr Vec2 kRight{0.5f, 0};
inline constexpr Vec2 kBottomLeft{-0.5f, -0.5f};
inline constexpr Vec2 kBottomRight{0.5f, -0.5f};
}  // namespace Edge

/// Keeps `node` 0.8 of its size in from that `Edge`, or `place` buttons further in along the row.
InsetPosition& Pin(Node& node, Vec2 edge, int place = 0);

/// `AddButton` and `Pin` in one.
ButtonShaper& AddPinnedButton(Node& parent, std::string name, ShapeName shape, Vec2 edge,
                              std::function<void()> on_tap = {}, int place = 0);

/// Gives `scheme` to every button on and below `node`, hidden or not.
void SetButtonsScheme(const Node& node, const ColorScheme& scheme);

// Texts.

/// An empty text on a new child of `parent`, in the font of the selected language. Its node still
/// needs a size or anchors.
Text& AddText(Node& parent, std::string name);

/// The string table's entry `key`, in the selected language's font and direction: in a box of
/// `size` about `position`, or anchored in its parent. The node is named after the key.
Text& AddLocalizedText(Node& parent, const std::string& key, Vec2 position, Vec2 size);
Text& AddLocalizedText(Node& parent, const std::string& key, Anchors anchors);

enum class LabelSide { kRight, kLeft, kBelow };

/// A localised text, at most `width` wide, that moves and hides with its button.
Text& AddLabel(ButtonShaper& button, const std::string& key, LabelSide side, float width = 4);

// Larger pieces.

/// An invisible node, "Background", that takes the taps that nothing else wants.
Node& AddBackground(Scene& scene, std::function<void()> on_tap);

/// A pager whose size is up to its owner.
EndlessScrollNode& AddPager(Node& parent, std::string name);
/// A pager that is always as large as the screen.
EndlessScrollNode& AddScreenPager(Node& parent, std::string name);

/// A toast with the text `key`, on a node of that name parked above the screen.
TextNotificationNode& AddToast(Node& canvas, const std::string& key);

/// The OK/Cancel overlay, "AskNode", hidden. Shown, it covers everything, texts included, and lets
/// no press through to what lies behind it.
AskNode& AddAskNode(Scene& scene, const std::string& title_key, const std::string& message_key);

}  // namespace quorin
