#pragma once

#include <memory>
#include <string>

#include "imaging/image.h"

namespace quorin {

/// `kStart` is the left for a left-to-right paragraph and the right for a right-to-left one.
enum class TextAlign { kLeft, kCenter, kRight, kStart };

/// A paragraph to be set in a box. All lengths are pixels.
struct TextRequest {
  std::string text;
  std::string font;
  /// A locale code; it picks among the forms that languages give to one character.
  std::string language;
  float font_size = 0;
  int box_width = 0;
  int box_height = 0;
  TextAlign align = TextAlign::kCenter;
  /// Starts at the top of the box instead of being centred vertically.
  bool from_top = false;
  bool bold = false;
  bool right_to_left = false;

  bool operator==(const TextRequest&) const = default;
};

struct ShapedText {
  /// White, with the glyphs in its alpha. None when there is nothing to see.
  std::shared_ptr<const Image> image;
  /// Where the image lies, from the top left of the box.
  int left = 0;
  int top = 0;
  /// The width of the widest line.
  float width = 0;
  /// The size at which the text fitted.
  float font_size = 0;
  /// Characters that no installed font has.
  int missing_glyphs = 0;
};

class TextShaper {
 public:
  virtual ~TextShaper() = default;

  /// Wraps the text into even lines within the box's width, and shrinks it until it fits.
  virtual ShapedText Shape(const TextRequest& request) = 0;
};

}  // namespace quorin
