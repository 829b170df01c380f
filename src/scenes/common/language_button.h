#pragma once

#include <string>

#include "engine/text.h"

namespace quorin {

/// The name of one language, written in that language. The chosen one is bold, between two marks.
class LanguageButton : public Component {
 public:
  enum class Align { left, center, right };

  LanguageButton(Node& node, std::string code, Align align = Align::center);

  const std::string& code() const { return code_; }
  bool isSelected() const { return text_.bold; }

  void SetCaption(std::string caption) { text_.set_text(std::move(caption)); }
  void SetFont(std::string font) { text_.font = std::move(font); }
  void SetEnabled(bool selected);

  /// Puts the marks beside the caption, as wide as that is drawn now.
  void Layout();

 private:
  void OnLateFrame() override;

  std::string code_;
  Align align_;
  Text& text_;
  Node& checkbox_;
  Node& checkbox2_;
};

}  // namespace quorin
