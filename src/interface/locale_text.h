#pragma once

#include <string>
#include <string_view>

#include "engine/text.h"

namespace quorin {

bool IsRightToLeft(std::string_view locale_code);

/// Gives every text below its node, hidden or not, the font of the selected language. A text in a
/// language of its own keeps its font.
class LocaleFontChanger : public Component {
 public:
  using Component::Component;

  /// A language whose font is empty keeps the one it finds.
  std::string font = "Noto Sans";
  std::string jaFont = "Noto Sans CJK JP";
  std::string koFont = "Noto Sans CJK KR";
  std::string csFont = "Noto Sans CJK SC";
  std::string ctFont = "Noto Sans CJK TC";

  const std::string& FontFor(std::string_view code) const;
  /// The font for a text that is made now.
  const std::string& current() const { return FontFor(locale_prev_); }

 private:
  void OnLateFrame() override;

  std::string locale_prev_ = "en";
};

/// Sets the text on its node in the direction of the selected language.
class TextFlipper : public Component {
 public:
  explicit TextFlipper(Node& node) : Component(node), text_(node.Require<Text>()) {}

 private:
  void OnLateFrame() override;

  Text& text_;
};

}  // namespace quorin
