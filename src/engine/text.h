#pragma once

#include <optional>
#include <string>

#include "engine/drawable.h"
#include "engine/platform/text_shaper.h"

namespace quorin {

/// A paragraph in its node's rectangle, centred vertically. It wraps, then shrinks, to fit. Text
/// stands upright on whole pixels: it follows its node's place but not its turn or scale.
class Text : public Drawable {
 public:
  /// Above every shape, unless an overlay asks for more.
  static constexpr int kSortingOrder = 1 << 30;

  struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  explicit Text(Node& node) : Drawable(node) { sorting_order = kSortingOrder; }

  /// The font's family. Scripts that it lacks fall back to other fonts.
  std::string font = "Noto Sans";
  /// The code of the language that it is written in, if that is not the selected one.
  std::optional<std::string> language;
  /// The em size in world units, like the margins, so text grows with the window.
  float font_size = 0.4f;
  Margins margins;
  TextAlign align = TextAlign::kCenter;
  /// For a caption under something: the first line keeps its place however many follow.
  bool from_top = false;
  bool bold = false;
  /// Sets the paragraph's direction; it never reverses characters.
  bool right_to_left = false;

  /// What is shown now.
  const std::string& text() const;
  void set_text(std::string text);
  /// Shows this entry of the string table, in whichever language is selected.
  void set_key(std::string key);
  /// None for a text that is not from the table.
  std::optional<std::string> key() const;

  /// The text as it is laid out now, in pixels.
  const ShapedText& Shaped();
  /// The width of the widest line, in world units.
  float RenderedWidth();

  void Draw(DrawList& list, const Mat4& to_screen) override;

 private:
  std::string content_;
  bool is_key_ = false;
  std::optional<TextRequest> request_;
  ShapedText shaped_;
};

}  // namespace quorin
